// The graph viewer's painter: one graph of a graph file (net worth, incoming and outgoing, incoming, outgoing,
// account rows, groups, asset allocations) as line series over an axis scale, with its heading, captions and
// legend, on any drawing surface (the pane, a printer page, a recording).
#pragma once
#include "plotters/graph_file.h"
#include "plotters/graph_tabs.h"
#include "platform/drawing.h"

#include <cstddef>
#include <cstdint>

constexpr int GRAPH_SERIES_MOST = 12;

struct GraphSeries {
    int count;
    const char* labels[GRAPH_SERIES_MOST];
    float values[GRAPH_SERIES_MOST][GRAPH_YEARS_MAX];
};

struct GraphLook {
    const uint32_t* colours;   // 16 entries; series k takes entry k + 1, the background entry 12
    int32_t year_mode;         // x labels are calendar years (birth year + age + birthday offset)
    int32_t birth_year;
    int32_t birthday_ahead;
    int32_t line_width_level;  // 0..5
    int32_t screen;            // 1: the shadowed frame of the pane
};

// The series the view of data draws, year row by year row: the summary fields of kinds 1 to 4, the account
// rows of kind 5, the sums of each group's accounts (kind 10; a group named by one letter or less is no series)
// or of each asset class's share of the accounts (kind 11).
void graph_series_of(const GraphData& data, const GraphTabView& view, GraphSeries& out);

// Draws the view of data in area. Zero years draw the heading, captions and axes only.
void draw_graph(DrawSurface* surface, DrawRect area, const GraphData& data, const GraphTabView& view,
                const GraphLook& look);
