// Benchmarks of the plotters: a 100-year, 51-account graph file read and every tab painted into the recording
// surface; eleven return-data files of 30,000 rows read with their statistics.
#include "plotters/graph_file.h"
#include "plotters/graph_painter.h"
#include "plotters/graph_tabs.h"
#include "plotters/return_data.h"
#include "platform/headless/drawing_recording.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

std::string bench_folder() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "nestward-plotters-bench";
    std::filesystem::create_directories(folder);
    return (folder / "").string();
}

// An invented graph file of 100 years and 51 accounts, with groups and allocations.
std::string write_large_graph_file(const std::string& folder) {
    const std::string path = folder + "large.kqp";
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fprintf(f, "1 Families\nNONENONE\nFile: large\nDate: x\nTime: y\n100.000000\n51\n");
    for (int a = 0; a < 51; ++a) std::fprintf(f, "Account %d\n", a + 1);
    for (int y = 0; y < 100; ++y) {
        for (int a = 0; a < 51; ++a) std::fprintf(f, "%f\n", 1000.0 * (a + 1) + 50.0 * y);
        std::fprintf(f, "%d", 20 + y);
        for (int k = 1; k < GRAPH_SUMMARY_VALUES; ++k) std::fprintf(f, " %f", 100.0 * k * (y + 1));
        std::fprintf(f, "\n");
    }
    for (int g = 0; g < GRAPH_GROUP_COUNT; ++g) std::fprintf(f, "Group %d\n", g);
    for (int a = 0; a < 51; ++a) std::fprintf(f, "%d\n", a % 10);
    for (int y = 0; y < 100; ++y) std::fprintf(f, "0\n");
    for (int c = 0; c < GRAPH_COLOURS; ++c) std::fprintf(f, "ff\n");
    for (int k = 0; k < GRAPH_ASSET_CLASSES; ++k) std::fprintf(f, "Class %d\n", k);
    for (int a = 0; a < 51; ++a) std::fprintf(f, "10 10 10 10 10 10 10 10 10 10\n");
    std::fclose(f);
    return path;
}

void BM_LargeGraphFileReadAndEveryTabPainted(benchmark::State& state) {
    const std::string path = write_large_graph_file(bench_folder());
    auto data = std::make_unique<GraphData>();
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    const GraphLook look{DEFAULT_GRAPH_COLOURS, 0, 0, 0, 0, 1};
    for (auto _ : state) {
        GraphFileProblem problem;
        benchmark::DoNotOptimize(read_graph_file(path.c_str(), *data, problem));
        GraphTabs tabs;
        build_graph_tabs(*data, 0, tabs);
        for (int t = 0; t < tabs.count; ++t) {
            clear_recording(surface);
            draw_graph(surface, DrawRect{0, 0, 800, 600}, *data, graph_tab_view(*data, 0, t), look);
        }
    }
    free_draw_surface(surface);
}

void BM_ElevenReturnFilesWithStatistics(benchmark::State& state) {
    const std::string folder = bench_folder();
    std::FILE* list = std::fopen((folder + "hfiles.tmp").c_str(), "w");
    std::fprintf(list, "11\n");
    for (int file = 0; file < 11; ++file) {
        const std::string name = "returns" + std::to_string(file);
        std::fprintf(list, "%s\n", name.c_str());
        std::FILE* f = std::fopen((folder + name).c_str(), "w");
        std::fprintf(f, "30000\n");
        for (int r = 0; r < 30000; ++r) std::fprintf(f, "%d %f\n", 1000 + r, ((r * (file + 3)) % 41 - 20) * 0.01);
        std::fclose(f);
    }
    std::fclose(list);
    auto data = std::make_unique<ReturnData>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(read_return_list(folder.c_str(), "hfiles.tmp", 0, *data, nullptr));
        benchmark::DoNotOptimize(compute_return_statistics(*data));
    }
}

}  // namespace

BENCHMARK(BM_LargeGraphFileReadAndEveryTabPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElevenReturnFilesWithStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
