// Benchmark of printing the Results screen of the largest scenario: its print file cut into the long listing
// pages and every page (title page included) drawn into the recording back end, as a print job draws them.
#include "bench_scenarios.h"

#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/reports/schedule_listing.h"
#include "planner/reports/schedule_listing_page.h"
#include "planner/model/working_options.h"
#include "platform/headless/drawing_recording.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PaginateAndDrawTheResultsListing(benchmark::State& state) {
    set_up_bench_data_folder("nestward-print-bench");
    build_largest_scenario();
    run_scenario(nullptr, RUN_MODE_PRINT_FILE);
    for (int i = 0; i < 4; ++i) g_page_margins_device[i] = 600;
    DrawSurface* surface = make_recording_surface(5100, 6600, 600);
    int pages = 0;
    for (auto _ : state) {
        pages = paginate_schedule_file_long();
        for (int page = 0; page <= pages; ++page) {
            char name[32];
            std::snprintf(name, sizeof name, "page%d", page);
            clear_recording(surface);
            draw_schedule_page(surface, name, page, pages);
        }
    }
    free_draw_surface(surface);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PaginateAndDrawTheResultsListing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
