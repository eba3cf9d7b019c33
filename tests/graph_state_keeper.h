// Test helper: the graph state the tab switch and the graph paint set, kept and given back.
#pragma once
#include "planner/model/command_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"

#include <cstdint>
#include <cstring>

// The graph state the tab switch sets, kept and given back so that the tests leave it as they found it.
struct GraphStateKeeper {
    int32_t kind = g_pane_graph_kind, print_kind = g_graph_print_kind, pie_kind = g_pie_source_kind;
    int32_t first = g_graph_first_column, end = g_graph_end_column, count = g_series_count, tab = g_graph_tab;
    int32_t lines = g_line_graph, bars = g_bar_style, gradient = g_gradient_fill, first_row = g_first_year_row;
    float start_age = g_scenario_settings.start_age, year_count = g_graph_year_count;
    int16_t line_width = g_scenario_options.graph_line_width;
    char title[GRAPH_TITLE_SIZE];
    GraphStateKeeper() { std::memcpy(title, g_pane_graph_title, sizeof title); }
    ~GraphStateKeeper() {
        g_pane_graph_kind = kind;
        g_graph_print_kind = print_kind;
        g_pie_source_kind = pie_kind;
        g_graph_first_column = first;
        g_graph_end_column = end;
        g_series_count = count;
        g_graph_tab = tab;
        g_line_graph = lines;
        g_bar_style = bars;
        g_gradient_fill = gradient;
        g_first_year_row = first_row;
        g_scenario_settings.start_age = start_age;
        g_graph_year_count = year_count;
        g_scenario_options.graph_line_width = line_width;
        std::memcpy(g_pane_graph_title, title, sizeof title);
    }
};

