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
    int32_t chart_style;       // 0 lines, 1 bars (side by side for kinds 1 to 4, stacked for the others), 2 the
                               // same bars with a top and a side (as 1 below 3 years)
    int32_t legend_after;      // 1: the legend is drawn over the series, 0 under them
    int32_t legend_hidden;     // 1: no legend
    int32_t gradient_fill;     // 1: bars and legend boxes ramp from white to their colour
    int32_t pie_highlight;     // 1 + the pie's slice drawn pulled out (its legend row is pressed), 0 none
};

// The style after a right double-click: lines, bars, bars with depth (only from 3 years on), lines.
int32_t next_chart_style(int32_t style, int years);
// Whether the view's bars stand on each other (accounts, groups, asset classes) rather than side by side.
bool graph_bars_stacked(int32_t kind);

// The series the view of data draws, year row by year row: the summary fields of kinds 1 to 4, the account
// rows of kind 5, the sums of each group's accounts (kind 10; a group named by one letter or less is no series)
// or of each asset class's share of the accounts (kind 11).
void graph_series_of(const GraphData& data, const GraphTabView& view, GraphSeries& out);

// Where the last drawing put its plot (for the pane's mouse): the plot area and its years, or the pie.
struct GraphLayout {
    DrawRect plot;
    int years;
    int pie_x, pie_y, pie_radius;   // radius 0: no pie
    float axis_bottom, axis_range;  // the value axis of the plot
    int line;                       // the text line height of the drawing
    DrawRect pie_legend;            // the pie's legend rows (one line each from its top), empty without a pie
    int pie_legend_rows;
};

// Draws the view of data in area. Zero years draw the heading, captions and axes only; values that are not
// finite count as 0.
void draw_graph(DrawSurface* surface, DrawRect area, const GraphData& data, const GraphTabView& view,
                const GraphLook& look, GraphLayout* layout = nullptr);

// The one-year pie of the tab's series at year row `row` (clamped to the years there are): a slice per series
// above 0, a legend row per series with its share (" 25.00%").
void draw_year_pie(DrawSurface* surface, DrawRect area, const GraphData& data, const GraphTabView& view, int row,
                   const GraphLook& look, GraphLayout* layout = nullptr);
// The pie legend's row under (x, y) as the series it names, or -1 off the legend.
int pie_legend_row_at(const GraphLayout& layout, int x, int y);
// The year row under x in the plot of layout, or -1 outside it.
int year_row_at(const GraphLayout& layout, int x, int y);
// The read-out of the value axis at height y of the plot: the value there as money text ("$1,234.56"); false
// outside the plot.
bool value_text_at(const GraphLayout& layout, int x, int y, char* text, std::size_t size);
// A value as the read-outs show it: money with cents ("$1,234.56"); not finite shows 0.
void graph_money_text(float value, char* text, std::size_t size);
// The series whose slice of the pie lies under (x, y), or -1 (outside the circle, or at its very centre).
int pie_slice_at(const GraphData& data, const GraphTabView& view, int row, const GraphLayout& layout, int x, int y);
