// Benchmark of the report pages: one run of the largest scenario (50 accounts, 150 events, ages 20 to 120),
// then every report's screen and printer pages and one one-account report from the files it left.
#include "bench/bench_scenarios.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_ids.h"
#include "planner/reports/report_steps.h"
#include "planner/model/scenario_tables.h"

#include <benchmark/benchmark.h>

namespace {

const std::int32_t REPORTS[] = {891, 892, 893, 894, 793, 895, 792, 917, 929, 909, 897, 898, 899, 930, 921, 924, 926, 943};

void BM_EveryReportsPages(benchmark::State& state) {
    set_up_bench_data_folder("nestward-report-pages-bench");
    build_largest_scenario();
    // The printer pages of a Letter page at 600 dpi with the default margins, as a printed report has them
    // (without a printer every page would hold one line, one file a row).
    g_lines_per_page = 42;
    g_lines_per_page_graphs = 28;
    g_recalc_needed = 1;
    run_scenario(nullptr, RUN_MODE_LIST);
    for (auto _ : state) {
        for (std::int32_t report : REPORTS) {
            set_report_modes(report);
            g_current_report_id = report;
            benchmark::DoNotOptimize(run_report_open_step(report));
            benchmark::DoNotOptimize(run_report_print_step(report));
        }
        benchmark::DoNotOptimize(begin_account_report(g_accounts[0].name, REPORT_ACCOUNT_IN_OUT));
        g_current_report_id = 0;
    }
}

}  // namespace

BENCHMARK(BM_EveryReportsPages)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
