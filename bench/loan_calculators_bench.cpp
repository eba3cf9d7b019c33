// Benchmarks of the loan calculators: the refinance analysis of two 40-year loans (its print file included),
// the same month walk recomputed from month 0 each month as a comparison, and a 40-year mortgage schedule.
#include "planner/model/loan_math.h"
#include "planner/calculators/mortgage_schedule.h"
#include "planner/calculators/refinance_analysis.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

RefinanceEntries two_forty_year_loans() {
    RefinanceEntries e{};
    e.start_age = 40;
    e.amount = 300000.0f;
    e.rate = 7.0f;
    e.years = 40.0f;
    e.refinance_age = 41;
    e.new_rate = 5.0f;
    e.new_years = 40.0f;
    e.closing_costs = 3000.0f;
    e.tax_rate = 15.0f;
    e.savings_rate = 5.0f;
    return e;
}

void use_temp_data_folder() {
    const char* tmp = std::getenv("TMPDIR");
    copy_text(g_data_folder, tmp && *tmp ? tmp : "/tmp");
    std::size_t n = 0;
    while (g_data_folder[n]) ++n;
    if (n && g_data_folder[n - 1] != '/') copy_text(g_data_folder + n, sizeof g_data_folder - n, "/");
}

void BM_RefinanceAnalysis(benchmark::State& state) {
    use_temp_data_folder();
    RefinanceEntries e = two_forty_year_loans();
    auto result = std::make_unique<RefinanceResult>();
    for (auto _ : state) {
        run_refinance_analysis(nullptr, e, REFINANCE_FIELDS, *result);
        benchmark::DoNotOptimize(result->break_even_month);
    }
}
BENCHMARK(BM_RefinanceAnalysis)->Unit(benchmark::kMicrosecond);

// Both loans' 480 months each taken by a call that starts again from month 0.
void BM_RefinanceWalkRecomputedPerMonth(benchmark::State& state) {
    for (auto _ : state) {
        float sum = 0.0f;
        for (int32_t m = 0; m < 480; ++m) {
            sum += amortize_with_extra_payment(300000.0f, monthly_loan_rate(7.0f), 480, m, m, 0.0f, 0, nullptr,
                                               nullptr);
            sum += amortize_with_extra_payment(290000.0f, monthly_loan_rate(5.0f), 480, m, m, 0.0f, 0, nullptr,
                                               nullptr);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RefinanceWalkRecomputedPerMonth)->Unit(benchmark::kMicrosecond);

void BM_MortgageSchedule(benchmark::State& state) {
    reset_scenario();
    g_scenario_settings.start_age = 40.0f;
    EventRecord e{};
    e.kind = EVENT_MORTGAGE;
    e.start_age = 40.0f;
    e.amount = 300000.0f;
    e.interest_rate = 7.0f;
    e.term_years = 40;
    e.appreciation_rate = 3.0f;
    e.equity_account = -1;
    EventExtension x{};
    auto schedule = std::make_unique<MortgageSchedule>();
    for (auto _ : state) {
        compute_mortgage_schedule(e, x, *schedule);
        benchmark::DoNotOptimize(schedule->row_count);
    }
}
BENCHMARK(BM_MortgageSchedule)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
