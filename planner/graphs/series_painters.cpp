// The series painters of the planner's graphs.
#include "planner/graphs/series_painters.h"

#include "common/drawing/gradient_fill.h"
#include "planner/engine/year_tables.h"
#include "planner/graphs/bars_3d.h"
#include "planner/graphs/category_sums.h"
#include "planner/graphs/overlay_series.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/command_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/report_ids.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/working_options.h"

#include <cmath>
#include <cstring>

int32_t g_account_series_drawn = 0;

namespace {

constexpr Colour BLACK = 0x000000;
constexpr int SUMMARY_FIELD_COUNT = 20;
constexpr int32_t ACCOUNTS_REPORT_ID = 894;
constexpr int OVERLAY_COLOUR_ENTRY = 11;

int clamp_count(int count) {
    if (count < 0) return 0;
    return count > GRAPH_SERIES_LIMIT ? GRAPH_SERIES_LIMIT : count;
}

// The shown years of the current graph.
int shown_years() {
    if (!std::isfinite(g_graph_year_count) || g_graph_year_count < 1.0f) return 0;
    int years = static_cast<int>(g_graph_year_count);
    if (g_first_year_row < 0 || g_first_year_row >= YEAR_ROW_COUNT) return 0;
    if (g_first_year_row + years > YEAR_ROW_COUNT) years = YEAR_ROW_COUNT - g_first_year_row;
    return years;
}

// The rows of a category graph: flows have none in the last row (a graph of one year keeps it).
int category_rows(int graph_kind) {
    const int years = shown_years();
    return graph_kind == BALANCE_GRAPH || years <= 1 ? years : years - 1;
}

// The rows of account-column bars: a graphed report's totals row is no year and stays out.
int account_bar_rows() {
    const int years = shown_years();
    return g_report_columns_graph == 1 && g_report_graph_trailing_rows == 1 && years > 1 ? years - 1 : years;
}

// An account's line ends a year before its bars; the Accounts report's rows are all balances (but for its
// totals row).
int account_line_rows() {
    if (g_report_columns_graph == 1 && g_current_report_id == ACCOUNTS_REPORT_ID) return account_bar_rows();
    const int years = shown_years();
    return years > 0 ? years - 1 : 0;
}

float account_value(int row, int column) {
    if (column < 0 || column >= BALANCE_COLUMN_COUNT) return 0.0f;
    const float v = g_account_year_balances[row][column];
    return std::isfinite(v) ? v : 0.0f;
}

float category_value(int row, int category, int source) {
    float v = 0.0f;
    if (source == SERIES_GROUP_SUM)
        v = sum_group_for_year(row, category);
    else if (source == SERIES_ASSET_CLASS)
        v = sum_asset_class_for_year(row, category);
    else
        v = year_summary_field(row, category);
    return std::isfinite(v) ? v : 0.0f;
}

Colour colour_entry(int entry) { return g_graph_colours[entry % GRAPH_COLOUR_COUNT]; }

int line_width(bool with_printer_offset) {
    int width = g_scenario_options.graph_line_width;
    if (width < 1 || width > 7) width = 1;
    int offset = g_graph_on_printer && with_printer_offset ? g_preferences.printer_line_width_offset : 0;
    if (offset < 0 || offset > 15) offset = 0;
    return width + offset;
}

// One series as a line over `rows` rows from the first shown: a stretch where the series is 0 in both years
// leaves a gap, and the line never traces the zero axis.
template <typename Value>
void draw_line_series(DrawSurface* s, int width, Colour colour, int rows, Value value) {
    set_pen(s, PenStyle::solid, width, colour);
    int previous_y = 0;
    float previous_v = 0.0f;
    for (int i = 0; i < rows; ++i) {
        const float v = value(g_first_year_row + i);
        const int x = i * g_year_step + g_plot_left;
        const int y = plot_y_of_value(v);
        if (i == 0 || (previous_v == 0.0f && v == 0.0f) || (y == g_zero_line_y && previous_y == g_zero_line_y))
            move_to(s, x, y);
        else
            line_to(s, x, y);
        previous_y = y;
        previous_v = v;
    }
}

// The bars of `count` series over `rows` rows, each year's drawn largest first so that smaller bars stand in
// front; `colours` per series. 3-D bars ramp their top faces by halves when `split_top`, else fully while the
// value is not below zero.
template <typename Value>
void draw_bar_years(DrawSurface* s, int count, const Colour* colours, int rows, bool three_d, bool split_top,
                    Value value) {
    const int z = g_zero_line_y;
    for (int i = 0; i < rows; ++i) {
        const int row = g_first_year_row + i;
        float values[GRAPH_SERIES_LIMIT] = {};
        int order[GRAPH_SERIES_LIMIT] = {};
        for (int k = 0; k < count; ++k) values[k] = value(row, k);
        order_bars_by_magnitude(values, count, order);
        const int x = i * g_year_step + g_plot_left;
        if (three_d) {
            draw_3d_bar_year(s, x, values, colours, order, count, split_top);
            continue;
        }
        for (int j = 0; j < count; ++j) {
            const int k = order[j];
            const int y = plot_y_of_value(values[k]);
            if (g_gradient_fill) {
                fill_split_gradient(s, {x, z, x + g_year_step, y}, 0xFFFFFF, colours[k], false);
            } else {
                set_pen(s, PenStyle::solid, 1, BLACK);
                set_solid_brush(s, colours[k]);
                draw_rectangle(s, {x, y < z ? y : z, x + g_year_step, y < z ? z : y});
            }
        }
    }
}

void draw_account_bars(DrawSurface* s, int first_column, bool three_d) {
    g_account_series_drawn = 1;
    int count = clamp_count(g_series_count);
    if (first_column < 0 || first_column + count > BALANCE_COLUMN_COUNT) count = 0;
    Colour colours[GRAPH_SERIES_LIMIT] = {};
    for (int k = 0; k < count; ++k) colours[k] = colour_entry(k + 1);
    draw_bar_years(s, count, colours, account_bar_rows(), three_d, true,
                   [first_column](int row, int k) { return account_value(row, first_column + k); });
}

void draw_categories_as_bars(DrawSurface* s, const int32_t* categories, int graph_kind, int source, bool three_d) {
    g_account_series_drawn = 0;
    const int count = categories ? clamp_count(g_series_count) : 0;
    Colour colours[GRAPH_SERIES_LIMIT] = {};
    for (int k = 0; k < count; ++k) colours[k] = colour_entry(k + 1);
    if (count > 0 && g_show_outgoing_overlay == 1 && g_overlay_series_active)
        colours[count - 1] = colour_entry(OVERLAY_COLOUR_ENTRY);
    draw_bar_years(s, count, colours, category_rows(graph_kind), three_d, false,
                   [categories, source](int row, int k) { return category_value(row, categories[k], source); });
}

}  // namespace

float year_summary_field(int row, int field) {
    if (row < 0 || row >= YEAR_ROW_COUNT || field < 0 || field >= SUMMARY_FIELD_COUNT) return 0.0f;
    float values[SUMMARY_FIELD_COUNT];
    static_assert(sizeof values == sizeof g_year_summary[0], "the year summary holds 20 fields");
    std::memcpy(values, &g_year_summary[row], sizeof values);
    return std::isfinite(values[field]) ? values[field] : 0.0f;
}

void draw_series_line(DrawSurface* s, int colour_slot, int column) {
    g_account_series_drawn = 1;
    draw_line_series(s, line_width(true), colour_entry(colour_slot + 1), account_line_rows(),
                     [column](int row) { return account_value(row, column); });
}

void draw_stacked_bars(DrawSurface* s, int first_column) { draw_account_bars(s, first_column, false); }

void draw_stacked_3d_bars(DrawSurface* s, int first_column) { draw_account_bars(s, first_column, true); }

void draw_category_bars(DrawSurface* s, const int32_t* categories, int graph_kind, int source) {
    draw_categories_as_bars(s, categories, graph_kind, source, false);
}

void draw_category_3d_bars(DrawSurface* s, const int32_t* categories, int graph_kind, int source) {
    draw_categories_as_bars(s, categories, graph_kind, source, true);
}

void draw_category_line(DrawSurface* s, int colour_slot, int category, int graph_kind, int source) {
    g_account_series_drawn = 0;
    const bool overlay = g_overlay_series_active != 0;
    draw_line_series(s, line_width(!overlay), colour_entry(overlay ? OVERLAY_COLOUR_ENTRY : colour_slot + 1),
                     category_rows(graph_kind),
                     [category, source](int row) { return category_value(row, category, source); });
}

void order_bars_by_magnitude(const float* values, int count, int* order) {
    count = clamp_count(count);
    for (int k = 0; k < count; ++k) order[k] = k;
    for (int pass = 0; pass + 1 < count; ++pass)
        for (int j = 0; j + 1 < count; ++j)
            if (std::fabs(values[order[j + 1]]) > std::fabs(values[order[j]])) {
                int t = order[j];
                order[j] = order[j + 1];
                order[j + 1] = t;
            }
}
