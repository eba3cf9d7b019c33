// Benchmark of the scenario description: the largest scenario's 150 events sorted and described into the
// Scenario pane's list.
#include "bench/bench_scenarios.h"
#include "planner/editors/event_description.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/result_sink_log.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DescribeLargestScenario(benchmark::State& state) {
    set_up_bench_data_folder("nestward-describe-bench");
    build_largest_scenario();
    for (auto _ : state) {
        clear_result_lists();
        describe_scenario_events(nullptr, nullptr);
        benchmark::DoNotOptimize(g_event_row_count);
    }
    state.counters["events"] = static_cast<double>(g_event_count);
    state.counters["lines"] = static_cast<double>(g_event_row_count);
}

}  // namespace

BENCHMARK(BM_DescribeLargestScenario)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
