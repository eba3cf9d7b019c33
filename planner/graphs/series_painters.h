// The series painters: the data of one graph drawn into the plot the axes laid out, as lines or as bars of
// each year (flat, or 3-D staggered from the largest at the back). The account-series painters draw columns of
// g_account_year_balances (accounts, or the columns of a graphed report); the category painters draw series
// computed per year: a year-summary field, an account group's sum or an asset class's share.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

// The most series a graph draws: the painters hold one year's values in tables of this size.
constexpr int GRAPH_SERIES_LIMIT = 51;

// What a category series is made of.
enum SeriesSource : int32_t {
    SERIES_SUMMARY_FIELD = 0,  // a field of the year's summary record (also 4)
    SERIES_GROUP_SUM = 1,      // the sum of an account group (an index into g_graph_category_index)
    SERIES_ASSET_CLASS = 3,    // the amount held in an asset class (likewise)
    SERIES_SUMMARY_TOTAL = 4,
};

// The category painters' graph kinds: year-end balances cover every shown year, the flows of incoming and
// outgoing amounts one fewer (the last row has none).
constexpr int32_t BALANCE_GRAPH = 6;
constexpr int32_t INCOMING_GRAPH = 7;
constexpr int32_t OUTGOING_GRAPH = 11;

// 1 after an account-series painter ran, 0 after a category painter: a year pie colours its slices by it.
extern int32_t g_account_series_drawn;

// Field `field` (0..19, 0 the age) of year row `row`; 0 for a field outside the record or a value not finite.
float year_summary_field(int row, int field);

// The year rows the painters draw run from g_first_year_row for trunc(g_graph_year_count) rows (fewer as each
// painter says); series k is drawn in colour entry k + 1 of g_graph_colours.

// Column `column` of g_account_year_balances as a line in colour entry colour_slot + 1; it ends a year before
// the account's bars would, except on the Accounts report's graph (all balances).
void draw_series_line(DrawSurface* s, int colour_slot, int column);
// The g_series_count columns from first_column as flat bars, or 3-D bars.
void draw_stacked_bars(DrawSurface* s, int first_column);
void draw_stacked_3d_bars(DrawSurface* s, int first_column);
// g_series_count category series as flat bars, or 3-D bars: categories[k] is the field or the series index of
// series k, read by `source`. While the other flow's reference is drawn, the last series takes colour entry 11.
void draw_category_bars(DrawSurface* s, const int32_t* categories, int graph_kind, int source);
void draw_category_3d_bars(DrawSurface* s, const int32_t* categories, int graph_kind, int source);
// One category series as a line in colour entry colour_slot + 1; the other flow's reference line
// (g_overlay_series_active) in colour entry 11 at the plain line width.
void draw_category_line(DrawSurface* s, int colour_slot, int category, int graph_kind, int source);

// The bars of one year drawn back to front: the order of the series by magnitude, largest first, equal
// magnitudes in series order.
void order_bars_by_magnitude(const float* values, int count, int* order);
