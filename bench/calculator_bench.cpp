// Benchmarks of the Rule 72(t) calculator: a 40-year minimum schedule by the joint table, which reads both life
// tables for every row, and the recomputation with both bar graphs drawn into the recording surface.
#include "distribution_calculator/result_graph.h"
#include "distribution_calculator/withdrawal_schedule.h"
#include "common/rule72t/rule_72t_amounts.h"
#include "plotters/graph_file.h"
#include "platform/headless/drawing_recording.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

CalculatorInputs forty_years() {
    CalculatorInputs in = default_calculator_inputs();
    std::snprintf(in.end_age, sizeof in.end_age, "89");
    in.table = LIFE_TABLE_JOINT;
    in.method = METHOD_MINIMUM;
    return in;
}

void BM_MinimumJointSchedule(benchmark::State& state) {
    auto schedule = std::make_unique<WithdrawalSchedule>();
    for (auto _ : state) {
        CalculatorInputs in = forty_years();
        CalculatorAmounts amounts{};
        int failed = 0;
        calculate_withdrawal_schedule(NESTWARD_PROGRAM_FOLDER, &in, schedule.get(), &amounts, &failed);
        benchmark::DoNotOptimize(schedule->balance[39]);
    }
}
BENCHMARK(BM_MinimumJointSchedule)->Unit(benchmark::kMillisecond);

void BM_RecomputeAndDrawBothGraphs(benchmark::State& state) {
    auto schedule = std::make_unique<WithdrawalSchedule>();
    DrawSurface* surface = make_recording_surface(346, 330, 96);
    ResultGraphLook look{DEFAULT_GRAPH_COLOURS, FontSpec{}};
    look.font.height = 12;
    for (auto _ : state) {
        CalculatorInputs in = default_calculator_inputs();
        CalculatorAmounts amounts{};
        int failed = 0;
        calculate_withdrawal_schedule(NESTWARD_PROGRAM_FOLDER, &in, schedule.get(), &amounts, &failed);
        clear_recording(surface);
        ResultGraphLayout layouts[2];
        for (int lower = 0; lower < 2; ++lower)
            draw_result_graph(surface, DrawRect{0, 0, 346, 330}, *schedule, lower, look, &layouts[lower]);
        benchmark::DoNotOptimize(layouts[1].years);
    }
    free_draw_surface(surface);
}
BENCHMARK(BM_RecomputeAndDrawBothGraphs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
