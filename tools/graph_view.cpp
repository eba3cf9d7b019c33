// graph_view: what the graph viewer makes of its command line and graph file: the parsed settings, the
// reader's result and each tab's caption, kind and account range.
#include "plotters/graph_command_line.h"
#include "plotters/graph_file.h"
#include "plotters/graph_tabs.h"

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: graph_view \"COMMAND LINE\" (the graph file's path first, as the planner writes it)\n",
                   stderr);
        return 2;
    }
    std::string text = argv[1];
    for (int i = 2; i < argc; ++i) text += std::string(" ") + argv[i];
    GraphCommandLine line;
    if (!parse_graph_command_line(text.c_str(), line)) {
        std::printf("path: too long (more than %d characters)\n", static_cast<int>(GRAPH_PATH_MOST));
        return 1;
    }
    std::printf("path: %s\ncurrency: %s '%c' rand=%d arial=%d\nyears: mode=%d ahead=%d birth=%d\ngeneral: %d\n",
                line.path, line.currency_name, line.currency_symbol, line.rand_mode, line.arial_face, line.year_mode,
                line.birthday_ahead, line.birth_year, line.general);
    auto data = std::make_unique<GraphData>();
    GraphFileProblem problem;
    if (!read_graph_file(line.path, *data, problem)) {
        std::printf("refused: %s: %s\n", problem.caption, problem.text);
        return 1;
    }
    std::printf("title: %s\nyears: %d\naccounts: %d\nallocations: %d\n", data->title, graph_years(*data),
                data->account_count, data->has_allocations);
    GraphTabs tabs;
    build_graph_tabs(*data, line.general, tabs);
    for (int t = 0; t < tabs.count; ++t) {
        GraphTabView view = graph_tab_view(*data, line.general, t);
        std::printf("tab %d: \"%s\" kind=%d accounts=%d-%d series=%d\n", t, tabs.captions[t], view.kind,
                    view.first_account, view.last_account, view.series_count);
    }
    return 0;
}
