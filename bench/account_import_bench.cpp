// Benchmarks of the account import and the results export: a 1 MB tab-delimited statement normalised, and the
// largest scenario run with and without the export rows (the difference is what the export adds).
#include "bench/bench_scenarios.h"
#include "planner/editors/results_export.h"
#include "planner/editors/statement_normalise.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/report_state.h"
#include "common/helpers/folders.h"
#include "platform/headless/result_sink_log.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

void BM_NormaliseOneMegabyteStatement(benchmark::State& state) {
    std::string text;
    for (int i = 0; text.size() < (1u << 20); ++i)
        text += "Account number " + std::to_string(i) + "\t(1,234." + std::to_string(i % 100) + ")\n";
    for (auto _ : state) benchmark::DoNotOptimize(normalized_tab_statement(text.data(), text.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void run_largest(benchmark::State& state, int exporting) {
    set_up_bench_data_folder("nestward-export-bench");
    build_largest_scenario();
    std::string path = std::string(g_data_folder) + "/bench_export.kqe";
    for (auto _ : state) {
        clear_result_lists();
        if (exporting) {
            std::remove(path.c_str());
            open_export_file(path.c_str());
            std::fputs(export_header_text(0).c_str(), g_export_file);
            g_export_tab = 1;
        }
        benchmark::DoNotOptimize(run_scenario(nullptr, RUN_MODE_LIST));
        if (exporting) {
            g_export_tab = 0;
            finish_export_file(path.c_str());
        }
    }
}

void BM_RunWithoutExport(benchmark::State& state) { run_largest(state, 0); }
void BM_RunWithExport(benchmark::State& state) { run_largest(state, 1); }

}  // namespace

BENCHMARK(BM_NormaliseOneMegabyteStatement)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunWithoutExport)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunWithExport)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
