// One fuzzed read of the plotters' inputs: the same bytes as a graph file (with its tabs and every tab's
// drawing, in the three styles by turn, and its year pie), as colors.dat, as a return-data list naming itself
// and another data file, and as the viewer's command line. Nothing may crash, every table must stay in its
// bounds and every value read must be finite.
// Shared by the fuzz target and the replay of its seeds.
#pragma once
#include "plotters/graph_command_line.h"
#include "plotters/graph_file.h"
#include "plotters/graph_painter.h"
#include "plotters/graph_tabs.h"
#include "plotters/return_data.h"
#include "plotters/return_painter.h"
#include "platform/headless/drawing_recording.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

inline bool write_fuzz_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fwrite(data, 1, size, file);
    return std::fclose(file) == 0;
}

inline bool read_fuzzed_graph_files(const std::uint8_t* data, std::size_t size, const std::string& folder,
                                    std::string* fault) {
    const std::string graph = folder + "graph.kqp";
    if (!write_fuzz_file(graph, data, size) || !write_fuzz_file(folder + "colors.dat", data, size)) return true;
    auto d = std::make_unique<GraphData>();
    GraphFileProblem problem;
    if (read_graph_file(graph.c_str(), *d, problem)) {
        if (graph_years(*d) > GRAPH_YEARS_MAX || d->account_count < 0 || d->account_count > GRAPH_ACCOUNTS_MAX) {
            *fault = "counts out of bounds";
            return false;
        }
        for (int y = 0; y < graph_years(*d); ++y)
            for (int a = 0; a < d->account_count; ++a)
                if (!std::isfinite(d->account_values[y][a])) {
                    *fault = "a value that is not finite";
                    return false;
                }
        if (strnlen(d->title, GRAPH_TITLE_SIZE) >= GRAPH_TITLE_SIZE) {
            *fault = "a title without its end";
            return false;
        }
        GraphTabs tabs;
        for (int general = 0; general < 2; ++general) {
            build_graph_tabs(*d, general, tabs);
            DrawSurface* surface = make_recording_surface(640, 480, 96);
            const GraphLook look{DEFAULT_GRAPH_COLOURS, 1, 1950, 1, 5, 1};
            for (int t = 0; t < tabs.count; ++t) {
                GraphLook styled = look;
                styled.chart_style = t % 3;   // lines, flat bars and 3-D bars in turn
                styled.gradient_fill = t % 2;
                draw_graph(surface, DrawRect{0, 0, 640, 480}, *d, graph_tab_view(*d, general, t), styled);
                clear_recording(surface);
                draw_year_pie(surface, DrawRect{0, 0, 640, 480}, *d, graph_tab_view(*d, general, t), t, styled);
                clear_recording(surface);
            }
            free_draw_surface(surface);
        }
    }
    uint32_t colours[GRAPH_COLOURS];
    std::memcpy(colours, DEFAULT_GRAPH_COLOURS, sizeof colours);
    read_colors_dat(folder.c_str(), colours);
    for (uint32_t c : colours)
        if (c > 0xFFFFFF) {
            *fault = "a colour beyond 24 bits";
            return false;
        }
    // The bytes as a list (naming files of the folder) and as data files.
    write_fuzz_file(folder + "hfiles.tmp", data, size);
    auto returns = std::make_unique<ReturnData>();
    for (int other = 0; other < 2; ++other) {
        read_return_list(folder.c_str(), "hfiles.tmp", other, *returns, nullptr);
        read_return_data_file(graph.c_str(), 0, other, *returns, nullptr);
        if (returns->file_count < 0 || returns->file_count > RETURN_FILES_MOST) {
            *fault = "too many files";
            return false;
        }
        if (!std::isfinite(returns->goal)) {
            *fault = "a goal that is not finite";
            return false;
        }
        for (int f = 0; f < returns->file_count; ++f) {
            if (returns->rows[f] < 0 || returns->rows[f] > RETURN_ROWS_MOST) {
                *fault = "a row count out of bounds";
                return false;
            }
            for (int r = 0; r < returns->rows[f]; ++r)
                if (!std::isfinite(returns->values[r][f])) {
                    *fault = "a return that is not finite";
                    return false;
                }
        }
        compute_return_statistics(*returns);
        DrawSurface* surface = make_recording_surface(640, 480, 96);
        const uint32_t* c = DEFAULT_GRAPH_COLOURS;
        draw_return_graph(surface, DrawRect{0, 0, 640, 480}, *returns, ReturnLook{c, other, 0, 1, 1, other, 0});
        draw_return_statistics(surface, DrawRect{0, 0, 640, 480}, *returns, ReturnLook{c, other, 1, 0, 0});
        free_draw_surface(surface);
    }
    // The bytes as a command line.
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, std::strlen(text.c_str()));
    if (parse_graph_command_line(text.c_str()) &&
        strnlen(graph_viewer::g_graph_file_path, GRAPH_PATH_SIZE) > GRAPH_PATH_MOST) {
        *fault = "a path over its room";
        return false;
    }
    if (graph_viewer::g_year_mode && (graph_viewer::g_birth_year < 1 || graph_viewer::g_birth_year > 9999)) {
        *fault = "a year out of range";
        return false;
    }
    return true;
}
