// The graph viewer's painter: one graph of a graph file (net worth, incoming and outgoing, incoming, outgoing,
// account rows, groups, asset allocations) as lines, flat bars or 3-D bars over its axes, with its captions and
// legend, or the pie of one year; on any drawing surface (the pane, a printer page, the preview's page, a
// recording).
#pragma once
#include "plotters/graph_file.h"
#include "plotters/graph_tabs.h"
#include "platform/drawing.h"

#include <cstddef>
#include <cstdint>

constexpr int GRAPH_SERIES_MOST = 12;

// The surface the graph is being drawn on: the pane's paint, a printer page or the preview's page bitmap; null
// between drawings.
extern DrawSurface* g_drawing_dc;

// The description the last drawing made the graph's font from: a 25th of the graph's height, fixed pitch,
// Courier (Arial with the Euro).
namespace graph_viewer {
extern FontSpec g_graph_font;
}  // namespace graph_viewer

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
    int32_t screen;            // 1: the pane on screen (its frame, thin lines); 0: a page
    int32_t chart_style;       // 0 lines, 1 flat bars, 2 3-D bars (as 1 below 3 years)
    int32_t legend_after;      // 1: the legend is drawn over the series, 0 under them
    int32_t legend_hidden;     // 1: no legend
    int32_t gradient_fill;     // 1: bars, pie slices and legend boxes ramp from white to their colour
    int32_t pie_highlight;     // 1 + the pie's slice drawn pulled out (its legend row is pressed), 0 none
    int32_t preview;           // 1: the print preview's page (not the printer)
};
// The face is Arial with the "Euro" command line, else Courier; the legend pad follows it (graph_command_line.h).

// The style after a right double-click: lines, bars, bars with depth (only from 3 years on), lines.
int32_t next_chart_style(int32_t style, int years);

// The series the view of data draws, year row by year row: the summary fields of kinds 1 to 4, the account
// rows of kind 5, the sums of each group's accounts (kind 10) or of each asset class's share of the accounts
// (kind 11); a group or class named by one letter or less is no series.
void graph_series_of(const GraphData& data, const GraphTabView& view, GraphSeries& out);

// The slices of the pie of year row `row` of the view: the parts of net worth (kind 1, not the total), incoming
// and outgoing (2), the kinds of incoming (3) and outgoing (4) without their totals, the shown accounts (5), the
// groups (10) or asset classes (11); each with the colour entry its series has in the view's graph.
struct GraphPieSlices {
    int count;
    const char* labels[GRAPH_SERIES_MOST];
    float values[GRAPH_SERIES_MOST];
    int colour_entries[GRAPH_SERIES_MOST];
};
void pie_slices_of(const GraphData& data, const GraphTabView& view, int row, GraphPieSlices& out);

// Where the last drawing put its plot (for the pane's mouse): the plot area and its years, or the pie.
struct GraphLayout {
    DrawRect plot;
    int years;
    int pie_x, pie_y, pie_radius;   // radius 0 and no legend rows: no pie
    float axis_bottom, axis_range;  // the value axis of the plot
    int line;                       // the text line height of the drawing
    DrawRect pie_legend;            // the pie's legend rows (one line each from its top), empty without a pie
    int pie_legend_rows;
    int year_width;
};

// Draws the view of data in area. Zero years draw the captions and axes only; values that are not finite count
// as 0.
void draw_graph(DrawSurface* surface, DrawRect area, const GraphData& data, const GraphTabView& view,
                const GraphLook& look, GraphLayout* layout = nullptr);

// The one-year pie of the view at year row `row` (clamped to the years there are): its legend at the top left
// with each slice's share and the total, the pie beside or below it on its grey shadow, "Age n" (or "Year n")
// under it.
void draw_year_pie(DrawSurface* surface, DrawRect area, const GraphData& data, const GraphTabView& view, int row,
                   const GraphLook& look, GraphLayout* layout = nullptr);
// The pie legend's row under (x, y) as the slice it names, or -1 off the legend.
int pie_legend_row_at(const GraphLayout& layout, int x, int y);
// The year row a double-click at x opens the pie of: (x + year width - plot left) / year width - 1, held to the
// years there are; -1 outside the plot.
int year_row_at(const GraphLayout& layout, int x, int y);
// The year boundary of the plot nearest x: (x - plot left) / year width, one more past the middle of that year
// (0 with no year width).
int nearest_year_boundary(const GraphLayout& layout, int x);
// The read-out of the value axis at height y of the plot: the value there as money text ("$1,234.56"); false
// outside the plot.
bool value_text_at(const GraphLayout& layout, int x, int y, char* text, std::size_t size);
// A value as the read-outs show it: money with cents ("$1,234.56"; -40 shows "-40.00", the sign in place of
// the currency sign); not finite shows 0.
void graph_money_text(float value, char* text, std::size_t size);
// The slice of the pie under (x, y), or -1 (outside the circle, or at its very centre).
int pie_slice_at(const GraphData& data, const GraphTabView& view, int row, const GraphLayout& layout, int x, int y);
