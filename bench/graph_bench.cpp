// Benchmark of the graph pane's paint: the largest scenario's 100-year run painted into the recording surface
// as a line graph, as the Summary view, and as ten accounts in 3-D gradient bars.
#include "bench/bench_scenarios.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/graphs/graph_panels.h"
#include "planner/model/command_state.h"
#include "planner/model/graph_tab_state.h"
#include "platform/headless/drawing_recording.h"

#include <benchmark/benchmark.h>

namespace {

void paint_tab(benchmark::State& state, int tab, int lines, int gradient, int bar_style) {
    set_up_bench_data_folder("nestward-graph-bench");
    build_largest_scenario();
    run_scenario(nullptr, RUN_MODE_LIST);
    if (tab) set_graph_tab_state(tab);
    g_graph_tab = tab;
    g_line_graph = lines;
    g_bar_style = bar_style;
    g_gradient_fill = gradient;
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    for (auto _ : state) {
        clear_recording(surface);
        benchmark::DoNotOptimize(paint_graph_pane(surface, 800, 600, tab));
    }
    free_draw_surface(surface);
    g_line_graph = 1;
    g_bar_style = 0;
    g_gradient_fill = 0;
}

void BM_NetWorthLines(benchmark::State& state) { paint_tab(state, 4, 1, 0, 0); }
void BM_SummaryView(benchmark::State& state) { paint_tab(state, 0, 1, 0, 0); }
void BM_TenAccounts3dGradientBars(benchmark::State& state) { paint_tab(state, 9, 0, 1, 2); }

}  // namespace

BENCHMARK(BM_NetWorthLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenAccounts3dGradientBars)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
