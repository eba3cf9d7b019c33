// Benchmark of the projection run: one normal and one quiet run of the largest scenario the tables hold
// (50 accounts, 150 events, ages 20 to 120).
#include "bench/bench_scenarios.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/result_sink_log.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void run_largest(benchmark::State& state, int quiet) {
    set_up_bench_data_folder("nestward-run-bench");
    build_largest_scenario();
    g_quiet = quiet;
    for (auto _ : state) {
        clear_result_lists();
        benchmark::DoNotOptimize(run_scenario(nullptr, RUN_MODE_LIST));
    }
    g_quiet = 0;
    state.counters["lines"] = static_cast<double>(g_result_line_count);
    // The scenario runs from 20 to 120: 100 simulated years.
    state.counters["per_year"] = benchmark::Counter(static_cast<double>(state.iterations()) * 100,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_NormalRun(benchmark::State& state) { run_largest(state, 0); }
void BM_QuietRun(benchmark::State& state) { run_largest(state, 1); }

}  // namespace

BENCHMARK(BM_NormalRun)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuietRun)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
