// Benchmark of the peer simulator's case: one Investment account of 1,000,000, a yearly withdrawal of 40,000
// raised with inflation, 30 years, random rates; 1,000 runs in one process, quiet and with every run file.
// Reports the time per simulated year (per_year).
#include "bench/bench_scenarios.h"
#include "planner/engine/random_rates.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/result_sink_log.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int RUN_YEARS = 30;
constexpr int RUNS = 1000;

void build_peer_case() {
    reset_scenario();
    g_scenario_settings.start_age = 65;
    g_scenario_settings.end_age = 65 + RUN_YEARS;
    g_scenario_settings.inflation_rate = 3;
    g_scenario_settings.tax_rate = 0;
    g_scenario_options.detail_level = 3;
    g_account_count = 1;
    AccountRecord& a = g_accounts[0];
    copy_text(a.name, "Portfolio");
    a.account_type = ACCOUNT_INVESTMENT_SAVINGS;
    a.initial_amount = 1000000.0f;
    a.initial_rate = 7;
    a.random_min_rate = -15;
    a.random_max_rate = 30;
    a.account_id = 1;
    a.slot = 0;
    g_event_count = 1;
    EventRecord& e = g_events[0];
    e.kind = EVENT_WITHDRAWAL;
    copy_text(e.name, "Spending");
    e.start_age = 65;
    e.end_age = 65 + RUN_YEARS;
    e.amount = 40000.0f;
    e.subtype = 1;   // raised with inflation
    e.growth_mode = GROWTH_INFLATION_ONLY;
    e.term_years = ACCOUNT_CHOSEN_MARK;
    e.account = 1;
    e.event_id = 1;
    e.list_line = 1;
}

void run_peer_case(benchmark::State& state, int quiet) {
    set_up_bench_data_folder("nestward-peer-bench");
    seed_random_generator(1);
    g_quiet = quiet;
    g_random_account_rates = 1;
    for (auto _ : state) {
        // The tables' reset and the case's building are no part of the projection.
        state.PauseTiming();
        build_peer_case();
        clear_result_lists();
        state.ResumeTiming();
        g_recalc_needed = 1;
        benchmark::DoNotOptimize(run_scenario(nullptr, RUN_MODE_LIST));
    }
    g_random_account_rates = 0;
    g_quiet = 0;
    state.counters["per_year"] = benchmark::Counter(static_cast<double>(state.iterations()) * RUN_YEARS,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PeerCaseQuiet(benchmark::State& state) { run_peer_case(state, 1); }
void BM_PeerCaseFull(benchmark::State& state) { run_peer_case(state, 0); }

}  // namespace

BENCHMARK(BM_PeerCaseQuiet)->Iterations(RUNS)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PeerCaseFull)->Iterations(RUNS)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
