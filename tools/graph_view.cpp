// graph_view: what the graph viewer makes of its command line and graph file: the parsed settings, the
// reader's result and each tab's caption, kind and account range.
#include "plotters/graph_command_line.h"
#include "plotters/graph_file.h"
#include "plotters/graph_painter.h"
#include "plotters/graph_tabs.h"
#include "plotters/return_data.h"
#include "platform/headless/drawing_recording.h"
#include "common/helpers/currency.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace graph_viewer;

namespace {

void print_message(const char* text, const char* caption) { std::printf("%s: %s\n", caption, text); }

// --returns FOLDER [OTHERDATA] [DOSTATS]: the return-data plotter's list and files of FOLDER.
int show_returns(int argc, char** argv) {
    std::string folder = argv[2];
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    bool other = false, stats = false;
    for (int i = 3; i < argc; ++i) {
        other = other || std::string(argv[i]) == "OTHERDATA";
        stats = stats || std::string(argv[i]) == "DOSTATS";
    }
    auto data = std::make_unique<ReturnData>();
    if (!read_return_list(folder.c_str(), other ? "mfiles.tmp" : "hfiles.tmp", other, *data, print_message)) return 1;
    std::printf("files: %d\nrows: %d\nfirst year: %d\n", data->file_count, return_rows_shown(*data),
                data->first_year);
    for (int f = 0; f < data->file_count; ++f) std::printf("label %d: %s\n", f + 1, data->labels[f]);
    if (other) std::printf("goal: %.2f\n", data->goal);
    if (!stats || other || !compute_return_statistics(*data)) return 0;
    for (int f = 0; f < data->file_count; ++f)
        std::printf("file %d: mean %.6f deviation %.6f\n", f + 1, data->means[f], data->deviations[f]);
    for (int r = 0; r < data->file_count; ++r) {
        std::printf("%2d-%s", r + 1, data->labels[r]);
        for (int c = 0; c < data->file_count; ++c) {
            char cell[16];
            correlation_cell(*data, r, c, cell, sizeof cell);
            std::printf(" %s", cell);
        }
        std::printf("\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--returns") return show_returns(argc, argv);
    if (argc < 2) {
        std::fputs("usage: graph_view [--tab N] \"COMMAND LINE\" (the graph file's path first, as the planner writes\n"
                   "       it); --tab N adds the drawing of tab N (800 x 600) as recorded lines\n"
                   "       graph_view --returns FOLDER [OTHERDATA] [DOSTATS]: the return-data files of FOLDER\n",
                   stderr);
        return 2;
    }
    int first = 1, tab = -1;
    if (std::string(argv[1]) == "--tab" && argc > 3) {
        tab = std::atoi(argv[2]);
        first = 3;
    }
    std::string text = argv[first];
    for (int i = first + 1; i < argc; ++i) text += std::string(" ") + argv[i];
    if (!parse_graph_command_line(text.c_str())) {
        std::printf("path: too long (more than %d characters)\n", static_cast<int>(GRAPH_PATH_MOST));
        return 1;
    }
    std::printf("path: %s\ncurrency: %s '%c' rand=%d arial=%d\nyears: mode=%d ahead=%d birth=%d\ngeneral: %d\n",
                g_graph_file_path, g_currency_name, g_currency_symbol, g_rand_mode, graph_face_is_arial(), g_year_mode,
                g_birthday_ahead, g_birth_year, g_general_mode);
    auto data = std::make_unique<GraphData>();
    GraphFileProblem problem;
    if (!read_graph_file(g_graph_file_path, *data, problem)) {
        std::printf("refused: %s: %s\n", problem.caption, problem.text);
        return 1;
    }
    std::printf("title: %s\nyears: %d\naccounts: %d\nallocations: %d\n", data->title, graph_years(*data),
                data->account_count, data->has_allocations);
    GraphTabs tabs;
    build_graph_tabs(*data, g_general_mode, tabs);
    for (int t = 0; t < tabs.count; ++t) {
        GraphTabView view = graph_tab_view(*data, g_general_mode, t);
        std::printf("tab %d: \"%s\" kind=%d accounts=%d-%d series=%d\n", t, tabs.captions[t], view.kind,
                    view.first_account, view.last_account, view.series_count);
    }
    if (tab >= 0 && tab < tabs.count) {
        DrawSurface* surface = make_recording_surface(800, 600, 96);
        const GraphLook look{DEFAULT_GRAPH_COLOURS, g_year_mode, g_birth_year, g_birthday_ahead, 0, 1};
        draw_graph(surface, DrawRect{0, 0, 800, 600}, *data, graph_tab_view(*data, g_general_mode, tab), look);
        std::fputs(recording_text(surface), stdout);
        free_draw_surface(surface);
    }
    return 0;
}
