// The planner's graphs of a run: the Summary view's three panels and the single graphs of the graph tabs,
// painted from the run's year tables through the drawing interface.
#pragma once
#include "planner/graphs/series_painters.h"
#include "platform/drawing.h"

#include <cstdint>

// 1 after a graph whose series 0 is itself a category (incoming/outgoing, groups, asset classes), 0 after one
// whose series 0 is a total or an account: a year pie of it colours slice k with entry k + 1 while this or
// g_account_series_drawn is set, else with entry k + 2, the colour the slice's series had.
extern int32_t g_slices_from_series_zero;
// The rectangles of Summary panels 1..3 as painted last (panel 4, the breakdown, keeps its own).
extern DrawRect g_summary_panel_rects[4];
// The colour entry of slice 0 of a year pie: 1 while g_slices_from_series_zero or g_account_series_drawn is set,
// else 2.
int pie_slice_colour_offset();
// The category list handed to the category bar painters.
extern int32_t g_category_codes[GRAPH_SERIES_LIMIT];

// What one painted plot was: its panel (0 a single graph, 1..3 a Summary panel), kind, rectangle and axis.
struct PaintedPlot {
    int panel;
    int kind;
    DrawRect rect;
    float bottom, range, step;
};

// What a paint of the graph pane drew: its plots and, on the Summary view, the rectangle of the breakdown.
struct GraphPaint {
    PaintedPlot plots[3];
    int plot_count;
    bool has_breakdown;
    DrawRect breakdown;
};

// The graph of `kind` (1 net worth, 2 incoming/outgoing, 3 incoming, 4 outgoing, 5 accounts) over the run's
// rows up to last_row inside r; g_panel_selector tells a single graph (0) from a Summary panel. A kind outside
// these, a run without rows or a rectangle too small for a plot draws the frame only.
PaintedPlot draw_graph_panel(DrawSurface* s, DrawRect r, int kind, int32_t last_row);

// One graph of the run on any surface, for the pane, the printed graphs and the page preview:
// - on the screen, a single graph filling `client` (g_panel_selector 0) or Summary panel 1..3 of the client
//   area (kinds 1, 3, 4, or their year pies while kind is 6), or the breakdown for panel 4;
// - on a printer (g_graph_on_printer), the page inside the margins, or quarter g_print_panel 1..4 of it (net
//   worth, incoming/outgoing, outgoing, incoming; the fourth call also draws the page footer); the caller has
//   chosen the font;
// - in page mode (g_graph_page_mode), the current graph on the whole page inside the margins.
// It leaves the geometry, legend and pie tables the pointer reads.
PaintedPlot draw_summary_panels(DrawSurface* s, DrawRect client, int32_t kind, int32_t first_column,
                                int32_t end_column, int32_t last_row);

// The graph pane in a pane of width x height: the Summary view for tab 0, else the graph g_pane_graph_kind
// (as the tab switch set it). g_panel_selector is left as the last panel painted: 4 on the Summary view, else 0.
// The account table keeps the user's order (only the groups and asset-class graphs put it in run order).
GraphPaint paint_graph_pane(DrawSurface* s, int width, int height, int tab);
