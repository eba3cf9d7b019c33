// The planner's graphs of a run: the Summary view's panels and the single graphs.
#include "planner/graphs/graph_panels.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "common/drawing/axis_labels.h"
#include "common/drawing/axis_scale.h"
#include "planner/graphs/bars_3d.h"
#include "common/drawing/boxed_labels.h"
#include "common/drawing/currency_amount.h"
#include "planner/graphs/category_sums.h"
#include "planner/graphs/event_markers.h"
#include "common/drawing/gradient_fill.h"
#include "planner/graphs/graph_legends.h"
#include "planner/graphs/graph_pointer.h"
#include "planner/graphs/graph_readout.h"
#include "planner/graphs/overlay_series.h"
#include "planner/graphs/pie_readout.h"
#include "common/drawing/pie_slice.h"
#include "planner/graphs/plot_axes.h"
#include "planner/graphs/plot_layout.h"
#include "planner/graphs/year_breakdown.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/account_order.h"
#include "planner/engine/plot_file.h"
#include "planner/model/report_ids.h"
#include "planner/model/field_text.h"
#include "common/helpers/text_copy.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/command_state.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/working_options.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>

int32_t g_slices_from_series_zero = 0;
DrawRect g_summary_panel_rects[4] = {};

int pie_slice_colour_offset() { return g_slices_from_series_zero || g_account_series_drawn ? 1 : 2; }
int32_t g_category_codes[GRAPH_SERIES_LIMIT] = {};

namespace {

constexpr Colour BLACK = 0x000000;
constexpr Colour YEAR_LINE_GREY = rgb(0x7D, 0x7D, 0x7D);

struct KindSeries {
    int kind;
    const char* heading;
    const char* income_heading;  // while the income/expenses wording is chosen
    int count;
    int income_count;
    int fields[8];  // room for the reference series of the other flow
    int flow;  // 1: flows of the year (the last row has none), 0: balances
};

const KindSeries KIND_SERIES[] = {
    {1, "NET WORTH", "NET WORTH", 6, 6, {6, 1, 2, 3, 4, 5}, 0},
    {2, "INCOMING / OUTGOING", "INCOME / EXPENSES", 2, 2, {7, 11}, 1},
    {3, "INCOMING", "INCOME", 7, 6, {7, 8, 9, 10, 16, 18, 17}, 1},
    {4, "OUTGOING", "EXPENSES", 6, 6, {11, 12, 14, 19, 13, 15}, 1},
};

// The series of category graph `kind` in the wording chosen, into *shown; null for other kinds.
const KindSeries* series_of_kind(int kind, KindSeries* shown) {
    for (const auto& k : KIND_SERIES) {
        if (k.kind != kind) continue;
        *shown = k;
        if (g_cash_flow_mode) {
            shown->heading = k.income_heading;
            shown->count = k.income_count;
        }
        return shown;
    }
    return nullptr;
}

// The value of series k of the graph in year row `row`; values that are not finite count as 0. A groups or
// asset-class sum is taken `how` the caller asks: a pie's in whole units.
float series_value(int kind, const KindSeries* fields, int k, int row, CategorySum how = CategorySum::exact) {
    float v = 0.0f;
    if (fields) {
        v = year_summary_field(row, fields->fields[k]);
    } else if (kind == 5) {
        int column = g_graph_first_column + k;
        if (column >= 0 && column < BALANCE_COLUMN_COUNT) v = g_account_year_balances[row][column];
    } else if (kind == 7) {
        v = sum_group_for_year(row, k, how);
    } else if (kind == 8) {
        v = sum_asset_class_for_year(row, k, how);
    }
    return std::isfinite(v) ? v : 0.0f;
}

int clamp_series_count(int count) {
    if (count < 0) return 0;
    return count > GRAPH_SERIES_LIMIT ? GRAPH_SERIES_LIMIT : count;
}

// The series drawn as the other flow's reference on a Summary panel, -1 for none.
int g_overlay_series = -1;

int whole_age(float a) {
    if (!std::isfinite(a) || a < 0 || a > MAX_AGE) return 0;
    return static_cast<int>(a);
}

// The title of the graph drawn last becomes the current report title.
void keep_report_title(const char* title) {
    copy_text(g_report_header.report_title, sizeof g_report_header.report_title, title ? title : "");
}

// The panel's background and its shadowed frame: a single graph's keeps clear of the pane's edges, a Summary
// panel's shadow falls into the gap beside it. The background is filled, not left to the pane's erasing: a
// narrowed range, the legend key and a 3-D release repaint the pane without erasing it, and the graph drawn
// before (and a zoom band) would show through.
void draw_frame(DrawSurface* s, DrawRect r) {
    if (g_graph_on_printer || g_graph_page_mode) return;
    fill_rect(s, r, system_colour(SystemColour::button_face));
    const Colour shade = g_graph_colours[13];
    if (g_panel_selector == 0)
        draw_shadowed_frame(s, r.left + 2, r.top + 3, r.right - 9, r.bottom - 9, true, shade, BLACK);
    else
        draw_shadowed_frame(s, r.left + 2, r.top + 3, r.right - r.left, r.bottom - r.top, true, shade, BLACK);
}

void draw_caption(DrawSurface* s, DrawRect r, const char* text, int y) {
    DrawSize e = text_extent(s, text);
    draw_text(s, (r.left + r.right) / 2 - e.width / 2, y, TextAlign::left_top, text);
}

// A text that starts `chars_left` average characters left of x.
void draw_chars_left_of(DrawSurface* s, int x, int chars_left, int y, const char* text) {
    draw_text(s, x - chars_left * g_char_width, y, TextAlign::left_top, text);
}

// The category painters' kind of graph `kind`: year-end balances, incoming or outgoing amounts.
int category_graph_kind(int kind) {
    if (kind == 2 || kind == 3) return INCOMING_GRAPH;
    if (kind == 4) return OUTGOING_GRAPH;
    return BALANCE_GRAPH;
}

int category_source(int kind) {
    if (kind == 7) return SERIES_GROUP_SUM;
    if (kind == 8) return SERIES_ASSET_CLASS;
    return kind == 1 ? SERIES_SUMMARY_TOTAL : SERIES_SUMMARY_FIELD;
}

// The series of graph `kind` as lines: account columns from g_graph_first_column, or its category series, the
// other flow's reference last.
void draw_graph_lines(DrawSurface* s, int kind, const KindSeries* fields, int count) {
    for (int k = 0; k < count; ++k) {
        if (kind == 5) {
            draw_series_line(s, k, g_graph_first_column + k);
            continue;
        }
        const OverlayColourScope overlay(k == g_overlay_series);
        draw_category_line(s, k, fields ? fields->fields[k] : k, category_graph_kind(kind), category_source(kind));
    }
}

// The series of graph `kind` as the bars of every year, flat or 3-D.
void draw_graph_bars(DrawSurface* s, int kind, const KindSeries* fields, int count, bool three_d) {
    const int32_t listed = g_series_count;
    g_series_count = count;
    if (kind == 5) {
        if (three_d)
            draw_stacked_3d_bars(s, g_graph_first_column);
        else
            draw_stacked_bars(s, g_graph_first_column);
    } else {
        for (int k = 0; k < count; ++k) g_category_codes[k] = fields ? fields->fields[k] : k;
        const OverlayColourScope overlay(g_overlay_series >= 0);
        if (three_d)
            draw_category_3d_bars(s, g_category_codes, category_graph_kind(kind), category_source(kind));
        else
            draw_category_bars(s, g_category_codes, category_graph_kind(kind), category_source(kind));
    }
    g_series_count = listed;
}

constexpr const char* REPORT_GRAPH_HEADING = "Selected Report Columns";

bool is_report_graph(int kind) {
    return g_report_columns_graph == 1 && kind == g_report_graph_kind && kind != 6;
}

// The columns g_graph_first_column .. g_graph_end_column - 1 that an accounts or report-columns legend names,
// whether or not each is drawn as a series.
int listed_column_count() {
    int first = g_graph_first_column, end = g_graph_end_column;
    if (first < 0) first = 0;
    if (end > ACCOUNT_COUNT_MAX + 1) end = ACCOUNT_COUNT_MAX + 1;
    return end > first ? end - first : 0;
}

// The report's column names made tidy in place, as the legend and the pie show them.
void list_report_columns() {
    const int first = g_graph_first_column < 0 ? 0 : g_graph_first_column;
    for (int k = 0; k < listed_column_count(); ++k) {
        char* name = g_account_column_names[first + k];
        name[ACCOUNT_COLUMN_NAME_SIZE - 1] = '\0';
        trim_field_text(name);
    }
}

// The totals that set a category graph's axis, reached in every shown row (a flow's last row included): the
// incoming graph's maximum is its total (and the outgoing total beside it), its minimum that of the total and
// the parts that can fall below 0; the outgoing graph's likewise. A report's axis holds every listed column over
// its rows but the totals row. The drawn series keep their own reach as well, so that a part above its total or
// below the listed parts does not leave the plot.
void widen_to_range_fields(int kind, bool report, bool overlay, int first, int years, float* min, float* max) {
    struct RangeFields {
        int kind;
        int max_fields[3];
        int min_fields[6];
    };
    static const RangeFields RANGE_FIELDS[] = {
        {1, {6, 1, -1}, {1, 2, 3, 4, 5, 6}},
        {2, {7, 11, -1}, {7, 11, -1, -1, -1, -1}},
        {3, {7, -1, -1}, {7, 8, 9, 10, 16, -1}},
        {4, {11, -1, -1}, {11, 12, 14, 19, 13, 15}},
    };
    auto widen = [&](float v, bool for_max, bool for_min) {
        if (!std::isfinite(v)) return;
        if (for_max && v > *max) *max = v;
        if (for_min && v < *min) *min = v;
    };
    if (report) {
        const int column_first = g_graph_first_column < 0 ? 0 : g_graph_first_column;
        int end = column_first + listed_column_count();
        if (end > BALANCE_COLUMN_COUNT) end = BALANCE_COLUMN_COUNT;
        const int rows = g_report_graph_trailing_rows == 1 && years > 1 ? years - 1 : years;
        for (int i = 0; i < rows; ++i)
            for (int c = column_first; c < end; ++c) widen(g_account_year_balances[first + i][c], true, true);
        return;
    }
    for (const RangeFields& f : RANGE_FIELDS) {
        if (f.kind != kind) continue;
        for (int i = 0; i < years; ++i) {
            const int row = first + i;
            for (int field : f.max_fields)
                if (field >= 0) widen(year_summary_field(row, field), true, false);
            for (int field : f.min_fields)
                if (field >= 0) widen(year_summary_field(row, field), false, true);
            if (overlay && (kind == 3 || kind == 4)) widen(year_summary_field(row, kind == 3 ? 11 : 7), true, false);
        }
    }
}

// The account table back in access order, ascending, the order of the run's balance columns that the group
// and asset-class sums read by row.
void sort_accounts_in_run_order() {
    if (g_account_count <= 0) return;
    const int32_t ascending = g_account_sort_by_access_order;
    g_account_sort_by_access_order = 1;
    sort_accounts_by_access_order();
    g_account_sort_by_access_order = ascending;
}

// The heading of a graph without fixed series: the group word (or "GROUPS") for groups, else the tab's title.
const char* graph_heading(int kind) {
    if (is_report_graph(kind)) copy_text(g_pane_graph_title, REPORT_GRAPH_HEADING);
    if (kind == 7) {
        const char* word = strnlen(g_group_word, sizeof g_group_word) >= 3 ? g_group_word : "GROUPS";
        std::snprintf(g_pane_graph_title, GRAPH_TITLE_SIZE, "%.*s", static_cast<int>(sizeof g_group_word), word);
    }
    return g_pane_graph_title;
}

constexpr const char* WITHHELD_NOTE = "**May include withheld taxes";

// The texts of the legend of graph `kind` with `series` series, as its legend lists them, into lines (room for
// LEGEND_NAME_LIMIT); returns how many: a category graph's own series, then the note on withheld taxes of the
// incoming graphs (the income graph draws one series fewer than its table names); the names of an accounts,
// report-columns, groups or asset-class graph.
int legend_texts(int kind, int series, const char** lines) {
    int count = 0, n = 0;
    const char* const* names = category_legend_texts(kind, &count);
    if (names) {
        for (int k = 0; k < series && k < count && n < LEGEND_NAME_LIMIT; ++k)
            if (!std::strstr(names[k], "withheld")) lines[n++] = names[k];
        if (g_taxes_withheld && (kind == 2 || kind == 3) && n < LEGEND_NAME_LIMIT) lines[n++] = WITHHELD_NOTE;
        return n;
    }
    for (; n < series && n < LEGEND_NAME_LIMIT; ++n) {
        const int column = g_graph_first_column + n;
        if (kind == 5) {
            // The accounts' and report columns' names are the legend's names too, as the groups' are.
            const char* name = column >= 0 && column <= ACCOUNT_COUNT_MAX ? g_account_column_names[column] : "";
            std::snprintf(g_legend_names[n], sizeof g_legend_names[n], "%s", name);
            g_legend_name_lengths[n] = static_cast<int32_t>(std::strlen(g_legend_names[n]));
            lines[n] = g_legend_names[n];
        } else if (kind == 7 || kind == 8)
            lines[n] = g_legend_names[n];
        else
            return 0;
    }
    return n;
}

void draw_legend(DrawSurface* s, int kind, int series) {
    if (g_panel_selector != 0) return;
    int table_count = 0;
    if (category_legend_texts(kind, &table_count)) {
        const char* lines[LEGEND_NAME_LIMIT];
        draw_series_legend(s, legend_texts(kind, series, lines), lines);
    } else if (kind == 5)
        draw_group_legend(s, series, g_graph_first_column, 0);
    else if (kind == 7 || kind == 8)
        draw_group_legend(s, series, 0, 1);
}

const char* const SUMMARY_CAPTIONS[] = {"Net Worth", "Incoming", "Outgoing"};
const char* const INCOME_CAPTIONS[] = {"Net Worth", "Income", "Expenses"};

// The heading of a graph on paper: boxed above the plot, which the page raised, or plain under a printed
// quarter. On the screen the tab names the graph and no heading is drawn.
void draw_graph_heading(DrawSurface* s, DrawRect r, const char* title, bool three_d) {
    const int h = g_line_height;
    if (!g_graph_on_printer && !g_graph_page_mode) return;
    if (g_report_columns_graph) return;
    const int q = three_d ? -4 * h : -3 * h;
    if (g_print_panel) {
        draw_caption(s, r, title, r.bottom - h + q);
        return;
    }
    char boxed[GRAPH_TITLE_SIZE + 4];
    std::snprintf(boxed, sizeof boxed, " %s ", title);
    const int e = text_extent(s, boxed).width;
    const int y = r.top - (three_d ? 5 : 4) * h;
    draw_boxed_label_right(s, (r.left + r.right) / 2 + e / 2, y > 0 ? y : 0, boxed, g_graph_colours[13], BLACK);
}

// A Summary panel's caption: the graph's name, with the money it is in while amounts are today's.
const char* summary_caption(int panel) {
    static char text[GRAPH_TITLE_SIZE + 64];
    const char* word = (g_cash_flow_mode ? INCOME_CAPTIONS : SUMMARY_CAPTIONS)[panel - 1];
    if (!g_todays_dollars) return word;
    std::snprintf(text, sizeof text, g_show_years ? "%s - %d %s" : "%s - Age %d %s", word, todays_money_base(),
                  g_currency_name);
    return text;
}

// A Summary panel's caption under its graph or pie. The net-worth caption, and any caption naming today's
// money, sits a unit higher than the others.
void draw_summary_caption(DrawSurface* s, DrawRect r) {
    const int lift = g_todays_dollars || g_panel_selector == 1 ? 9 : 8;
    set_text_colour(s, BLACK);
    // Centred by its count of average characters, not its measured width.
    const char* caption = summary_caption(g_panel_selector);
    const int x = (r.left + r.right) / 2 - static_cast<int>(std::strlen(caption)) * g_char_width / 2;
    draw_text(s, x, r.bottom - g_line_height - lift, TextAlign::left_top, caption);
}

constexpr int GROUP_LINE_SIZE = GRAPH_TITLE_SIZE + 64;

// What a single graph shows followed by the money its values are in: "Base - Values Are In Age 60 Dollars".
void format_values_line(char* text, std::size_t size, const char* what) {
    std::snprintf(text, size, g_show_years ? "%s - Values Are In %d %s" : "%s - Values Are In Age %d %s", what,
                  todays_money_base(), g_currency_name);
}

// The scenario group a single graph shows, with the money its values are in while amounts are today's.
void format_group_line(char* text, std::size_t size) {
    if (g_todays_dollars)
        format_values_line(text, size, scenario_group_name());
    else
        std::snprintf(text, size, "Scenario Group -  %s", scenario_group_name());
}

// The lines under a single graph: the scenario group (with the money the values are in while amounts are
// today's) and the three header lines of the run, which a report heading fixed at the top leaves out. A printed
// 3-D graph, whose plot stands higher, has them lower.
void draw_graph_footer(DrawSurface* s, DrawRect r, bool three_d) {
    const int h = g_line_height;
    const bool paper = g_graph_on_printer || g_graph_page_mode;
    const int q = paper ? -3 * h : 0;
    char group[GROUP_LINE_SIZE];
    format_group_line(group, sizeof group);
    set_text_colour(s, BLACK);
    if (g_scenario_options.report_fixed_top == 1) {
        draw_caption(s, r, group, r.bottom - 4 * h);
        return;
    }
    const int top = paper && three_d ? r.bottom - 4 * h : r.bottom + q - 4 * h - 9;
    draw_caption(s, r, group, top);
    for (int i = 0; i < 3; ++i) draw_caption(s, r, g_graph_header_lines[i], top + (i + 1) * h);
}

// The header lines of the run beside a single pie on the screen, left-aligned at its rectangle's left.
void draw_pie_header_lines(DrawSurface* s, DrawRect r) {
    if (g_graph_on_printer || g_graph_page_mode || g_scenario_options.report_fixed_top == 1) return;
    set_text_colour(s, BLACK);
    for (int i = 0; i < 3; ++i)
        draw_text(s, r.left + 8, r.bottom - (4 - i) * g_line_height, TextAlign::left_top, g_graph_header_lines[i]);
}

// The lines under a graph of report columns: what it shows (and the money it is in while amounts are today's),
// then the header lines of the report unless the report's heading stays fixed at the top.
void draw_report_graph_footer(DrawSurface* s, DrawRect r) {
    const int h = g_line_height;
    char line[GROUP_LINE_SIZE];
    if (g_todays_dollars)
        format_values_line(line, sizeof line, REPORT_GRAPH_HEADING);
    else
        copy_text(line, REPORT_GRAPH_HEADING);
    set_text_colour(s, BLACK);
    if (g_scenario_options.report_fixed_top != 0) {
        draw_caption(s, r, line, r.bottom - 4 * h);
        return;
    }
    draw_caption(s, r, line, r.bottom - 5 * h);
    draw_caption(s, r, "Compare All Scenario Groups Report", r.bottom - 4 * h);
    draw_caption(s, r, g_graph_header_lines[1], r.bottom - 3 * h);
    draw_caption(s, r, g_graph_header_lines[2], r.bottom - 2 * h);
}

// The titles of a graph (mode 0) or a year pie (mode 1) in r: the font's metrics, the title kept as the current
// report title, the top of the legend (on paper level with the boxed heading above the raised plot, kept on the
// page), a graph's `count` legend texts measured and its legend's width and left, then the lines: a Summary panel's caption alone; a single graph's heading (on paper) and the lines
// under it, a report graph's own, or beside a pie on the screen the run's header lines.
void draw_graph_titles(DrawSurface* s, DrawRect r, const char* title, int count, const char* const* texts, int mode,
                       bool report) {
    g_graph_text_metrics = text_metrics(s);
    const TextMetrics& m = g_graph_text_metrics;
    g_line_height = m.height + m.external_leading;
    g_char_width = m.average_width > 0 ? m.average_width : 1;
    keep_report_title(title);
    const bool three_d = !g_line_graph && g_bar_style == 2;
    const int paper_top = r.top - (three_d ? 5 : 4) * g_line_height;
    g_legend_y = g_graph_on_printer || g_graph_page_mode ? (paper_top > 0 ? paper_top : 0) : r.top;
    // A graph's legend is measured here and placed at the rectangle's right; the legend itself fits its box to
    // the plot once the axes are laid out. A Summary panel has no legend.
    if (mode == 0) measure_legend_texts(s, count, texts);
    if (g_panel_selector == 0) {
        const int w = g_char_width;
        g_legend_width = g_legend_text_width + w + w / 2;
        g_legend_x = r.right - g_legend_width - w - 15;
    } else {
        g_legend_width = 0;
    }
    if (g_panel_selector >= 1 && g_panel_selector <= 3) {
        draw_summary_caption(s, r);
        return;
    }
    if (mode == 0) draw_graph_heading(s, r, title, three_d);
    if (report)
        draw_report_graph_footer(s, r);
    else if (mode == 1)
        draw_pie_header_lines(s, r);
    else if (!g_print_panel)
        draw_graph_footer(s, r, three_d);
}

struct PieSlices {
    int kind;
    const char* title;
    const char* income_title;  // while the income/expenses wording is chosen
    int count;
    int fields[6];
};

const PieSlices PIE_SLICES[] = {
    {1, "NET WORTH", "NET WORTH", 5, {1, 2, 3, 4, 5}},
    {2, "INCOMING/OUTGOING", "INCOME/EXPENSES", 2, {7, 11}},
    {3, "INCOMING", "INCOME", 6, {8, 9, 10, 16, 18, 17}},
    {4, "OUTGOING", "EXPENSES", 5, {12, 14, 19, 13, 15}},
};

// The slices of the year pie: values, names, title and the colour entry of slice 0.
struct PieYear {
    int count;
    float values[PIE_SLICE_LIMIT];
    const char* names[PIE_SLICE_LIMIT];
    const char* title;
    int colour_offset;
    int member_from;  // the slices from here on (report columns that are no series) share one colour, no share
};

// The slices of row `row` for the pie of source kind `kind`; false for a kind without a pie.
bool gather_pie(int kind, int row, PieYear* pie) {
    *pie = PieYear{};
    pie->member_from = PIE_SLICE_LIMIT;
    for (const auto& p : PIE_SLICES) {
        if (p.kind != kind) continue;
        int count = 0;
        const char* const* names = category_legend_texts(kind, &count);
        pie->count = p.count;
        pie->title = g_cash_flow_mode ? p.income_title : p.title;
        // Series 0 of the net-worth, incoming and outgoing graphs is their total, so their slices' names are
        // those of series 1 on.
        pie->colour_offset = pie_slice_colour_offset();
        for (int k = 0; k < p.count; ++k) {
            pie->values[k] = year_summary_field(row, p.fields[k]);
            pie->names[k] = names ? names[kind == 2 ? k : k + 1] : "";
        }
        return true;
    }
    if (is_report_graph(kind)) {
        list_report_columns();
        int count = g_report_graph_name_count;
        if (count > listed_column_count()) count = listed_column_count();
        count = clamp_series_count(count);
        if (count > PIE_SLICE_LIMIT) count = PIE_SLICE_LIMIT;
        if (g_graph_first_column < 0 || g_graph_first_column + count > BALANCE_COLUMN_COUNT) count = 0;
        g_series_count = pie->count = count;
        pie->colour_offset = pie_slice_colour_offset();
        pie->member_from = g_report_graph_series_count >= 0 ? g_report_graph_series_count : 0;
        for (int k = 0; k < count; ++k) {
            const float v = g_account_year_balances[row][g_graph_first_column + k];
            pie->values[k] = std::isfinite(v) ? v : 0.0f;
            pie->names[k] = g_account_column_names[g_graph_first_column + k];
        }
        pie->title = REPORT_GRAPH_HEADING;
        return true;
    }
    if (kind != 5 && kind != 7 && kind != 8) return false;
    pie->count = clamp_series_count(g_series_count);
    if (pie->count > PIE_SLICE_LIMIT) pie->count = PIE_SLICE_LIMIT;
    if (kind != 5 && pie->count > LEGEND_NAME_LIMIT) pie->count = LEGEND_NAME_LIMIT;
    pie->colour_offset = pie_slice_colour_offset();
    for (int k = 0; k < pie->count; ++k) {
        pie->values[k] = series_value(kind, nullptr, k, row, CategorySum::whole_units);
        const int column = g_graph_first_column + k;
        pie->names[k] = kind == 5 ? (column >= 0 && column <= ACCOUNT_COUNT_MAX ? g_account_column_names[column] : "")
                                  : g_legend_names[k];
    }
    pie->title = kind == 5   ? "ACCOUNTS"
                 : kind == 7 ? (strnlen(g_group_word, sizeof g_group_word) >= 3 ? g_group_word : " GROUPS ")
                             : g_pane_graph_title;
    return true;
}

// The legend of a single pie at the rectangle's top left: each slice's box, name and share, and the total.
int draw_pie_legend(DrawSurface* s, DrawRect r, const PieYear& pie, const float* cumulative, int kind, int row) {
    const int h = g_line_height, w = g_char_width;
    const int age = breakdown_age_index(g_year_summary[row].age);
    const bool withheld = g_withheld_tax_flag_by_age[age] != 0;
    bool marked = false, marked_incoming = false;
    int widest = 0;
    for (int k = 0; k < pie.count; ++k) {
        const int e = text_extent(s, pie.names[k] ? pie.names[k] : "").width;
        if (e > widest) widest = e;
    }
    g_legend_text_width = widest;
    const double total = cumulative[pie.count];
    char money[AXIS_LABEL_SIZE], total_text[AXIS_LABEL_SIZE + 16];
    format_readout_money(static_cast<float>(total), money, sizeof money);
    std::snprintf(total_text, sizeof total_text, "Total = %s", money);
    int width = kind == 2 ? 2 * w + widest : widest + text_extent(s, "%100.00%").width + 2 * w;
    if (kind != 2 && text_extent(s, total_text).width > width) width = text_extent(s, total_text).width;
    g_legend_width = width;
    g_legend_box[0] = 4;
    g_legend_box[1] = width;
    g_legend_box[2] = h;
    g_legend_box[3] = (pie.count + 1) * h;
    set_text_colour(s, BLACK);
    for (int k = 0; k < pie.count; ++k) {
        const int y = r.top + (k + 1) * h;
        char line[LEGEND_NAME_SIZE + 4];
        const bool mark = withheld && kind >= 2 && kind <= 3 && marks_withheld_taxes(pie.names[k]);
        std::snprintf(line, sizeof line, mark ? " **%s" : " %s", pie.names[k]);
        if (mark) {
            marked = true;
            marked_incoming = marked_incoming || std::strstr(pie.names[k], "Incoming");
            width += 2 * w;  // the line's two stars widen the box; the box the pointer reads stays as measured
        }
        draw_text(s, r.left + w + 8, y, TextAlign::left_top, line);
        const int entry = k < pie.member_from ? k + pie.colour_offset : pie.member_from + 1;
        const Colour c = g_graph_colours[entry % GRAPH_COLOUR_COUNT];
        const DrawRect box{r.left + 9, y, r.left + w + w / 2 + 8, y + h - 1};
        if (g_gradient_fill) {
            fill_rect_gradient(s, box, 0xFFFFFF, c, false);
        } else {
            set_pen(s, PenStyle::solid, 1, BLACK);
            set_solid_brush(s, c);
            draw_rectangle(s, box);
        }
        if (kind != 2 && k < pie.member_from) {
            char share[24];
            std::snprintf(share, sizeof share, "% 6.2f%%", pie_slice_share(cumulative, k, pie.count));
            draw_text(s, r.left + widest + 2 * w + 6, y, TextAlign::left_top, share);
        }
    }
    if (kind != 2) draw_text(s, r.left + 12, r.top + (pie.count + 1) * h, TextAlign::left_top, total_text);
    if (marked) {
        char amount[AXIS_LABEL_SIZE], note[AXIS_LABEL_SIZE + 40];
        format_readout_money(g_withheld_tax_by_age[age], amount, sizeof amount);
        std::snprintf(note, sizeof note, "**Includes %s withheld taxes", amount);
        if (marked_incoming)
            draw_text(s, r.left + w / 2, r.top + (pie.count + 1) * h + h / 3, TextAlign::left_top, note);
        else
            draw_text(s, r.left + 2 * w, r.top + (pie.count + 2) * h + h / 2, TextAlign::left_top, note);
    }
    g_legend_width = width;
    draw_shadowed_frame(s, r.left + 6, r.top + h - 3, width + 4, (pie.count + (kind == 2 ? 0 : 1)) * h + 4, true,
                        g_graph_colours[13], BLACK);
    return width;
}

// The slices of the pie being drawn kept for the pointer: their running sums (also in the net-worth, incoming
// or outgoing table of the Summary panels), names and shares; the net-worth, incoming/outgoing, incoming and
// outgoing pies count their slices in g_series_count, as the other pies' series already are.
void keep_pie_slices(const PieYear& pie) {
    std::memset(g_pie_cumulative, 0, sizeof g_pie_cumulative);
    fill_pie_cumulative(pie.values, pie.count, g_pie_cumulative);
    if (g_pie_source_kind >= 1 && g_pie_source_kind <= 4) g_series_count = pie.count;
    float* panel_sums = nullptr;
    int room = 0;
    switch (g_pie_source_kind) {
    case 1: panel_sums = g_net_worth_pie_cumulative, room = 7; break;
    case 3: panel_sums = g_incoming_pie_cumulative, room = 7; break;
    case 4: panel_sums = g_outgoing_pie_cumulative, room = 8; break;
    default: break;
    }
    for (int k = 1; panel_sums && k <= pie.count && k < room; ++k) panel_sums[k] = g_pie_cumulative[k];
    for (int k = 0; k < PIE_NAME_LIMIT; ++k) {
        const bool slice = k < pie.count;
        g_pie_names[k] = slice ? pie.names[k] : nullptr;
        g_pie_name_lengths[k] = slice && pie.names[k] ? static_cast<int32_t>(std::strlen(pie.names[k])) : 0;
        g_pie_percent[k] = slice ? static_cast<float>(pie_slice_share(g_pie_cumulative, k, pie.count)) : 0.0f;
    }
}

// The pie of year row g_cursor_year_row of the graph kind g_pie_source_kind: a Summary panel's centred, a single
// pie beside its legend.
void draw_year_pie(DrawSurface* s, DrawRect r, int32_t last_row) {
    if (last_row < 0) return;
    int row = g_cursor_year_row;
    if (row < 0) row = 0;
    if (row > last_row) row = last_row;
    if (row >= YEAR_ROW_COUNT) row = YEAR_ROW_COUNT - 1;
    PieYear pie;
    if (!gather_pie(g_pie_source_kind, row, &pie)) return;
    if (pie.title && pie.title != g_pane_graph_title) copy_text(g_pane_graph_title, pie.title);
    draw_graph_titles(s, r, pie.title, 0, nullptr, 1, is_report_graph(g_pie_source_kind));
    keep_pie_slices(pie);
    const float* cumulative = g_pie_cumulative;
    int nonempty = 0, only = 0;
    for (int k = 0; k < pie.count; ++k)
        if (cumulative[k] != cumulative[k + 1]) ++nonempty, only = k;

    const int h = g_line_height;
    const bool panel = g_panel_selector >= 1 && g_panel_selector <= 3;
    const int legend = panel ? 0 : draw_pie_legend(s, r, pie, cumulative, g_pie_source_kind, row);
    // On paper the pie stands higher, with room below it for its year and money lines. A Summary panel's pie
    // fills its height; a single pie keeps clear of its legend, and four lines inside half its rectangle.
    const bool paper = g_graph_on_printer || g_graph_page_mode;
    const int cx = (r.left + r.right) / 2 + legend / 2;
    const int cy = std::abs(r.top + r.bottom) / 2 - (panel || g_print_panel ? h : 0) - (paper ? 7 * h : 0);
    const int width = std::abs(r.right - r.left), height = std::abs(r.bottom - r.top);
    int outer;
    if (panel) {
        outer = (width < height / 2 ? width : height / 2) + h;
    } else {
        const int across = (width - (3 * legend) / 4) / 2, down = (r.bottom - r.top) / 2;
        outer = across < down ? across : down;
    }
    const int radius = outer - (panel ? 3 : 4) * h;
    const int d = panel ? 2 : 4;
    g_pie_centre_x = cx;
    g_pie_centre_y = cy;
    g_pie_radius = radius;
    g_pie_outer_radius = outer;
    const double total = cumulative[pie.count];
    if (panel) {
        g_panel_pie_centres[g_panel_selector - 1] = {cx, cy};
        g_panel_pie_radii[g_panel_selector - 1] = radius;
    }
    if (radius > 0 && total > 0.0) {
        set_pen(s, PenStyle::solid, 1, rgb(0x77, 0x77, 0x77));
        set_solid_brush(s, rgb(0x77, 0x77, 0x77));
        draw_ellipse(s, {cx + d - radius, cy + d - radius, cx + d + radius, cy + d + radius});
    }
    const PieChart chart{cumulative, -1, 0, g_graph_on_printer != 0};
    for (int k = 0; k < pie.count; ++k) {
        const Colour c = g_graph_colours[(k + pie.colour_offset) % GRAPH_COLOUR_COUNT];
        if (g_gradient_fill) {
            draw_pie_slice(s, chart, cx, cy, radius, k, pie.count, nonempty, only, c, c);
            draw_pie_slice(s, chart, cx, cy, radius - radius / 4, k, pie.count, nonempty, only, 0xFFFFFF, c);
        } else {
            draw_pie_slice(s, chart, cx, cy, radius, k, pie.count, nonempty, only, c, c);
        }
    }
    char label[32];
    std::snprintf(label, sizeof label, g_show_years ? "Year %d" : "Age %d",
                  whole_age(g_year_summary[row].age) + (g_show_years ? g_birth_year + g_birthday_ahead : 0));
    const DrawRect around{cx - (r.right - r.left) / 2, r.top, cx + (r.right - r.left) / 2, r.bottom};
    // The year (or age) under the pie and the scenario group's line stand by their count of average characters:
    // the year five characters left of the centre, the age three, the group line half its length.
    const int label_left = g_show_years ? 5 : 3;
    if (panel) {
        draw_chars_left_of(s, cx, label_left, cy + radius + 2, label);
        draw_pinned_tips(s, cx, cy, radius, g_panel_selector);
        return;
    }
    const bool printer = g_graph_on_printer != 0;
    draw_chars_left_of(s, cx, label_left, cy + radius + 4 + (paper ? 3 * h : 0), label);
    char group[GROUP_LINE_SIZE];
    format_group_line(group, sizeof group);
    const int group_y = g_todays_dollars ? cy + radius + 4 + (paper ? 4 : 1) * h : cy - radius - (printer ? 4 : 2) * h;
    draw_chars_left_of(s, cx, static_cast<int>(std::strlen(group)) / 2, group_y < r.top ? r.top + 2 : group_y, group);
    const int title_y = cy - radius - (printer ? 5 : 3) * h;
    draw_caption(s, around, pie.title, title_y < r.top ? r.top + 2 : title_y);
    draw_exploded_slices(s, cx, cy, radius, pie.colour_offset);
    draw_pinned_tips(s, cx, cy, radius, 0);
}

}  // namespace

PaintedPlot draw_graph_panel(DrawSurface* s, DrawRect r, int kind, int32_t last_row) {
    PaintedPlot plot{g_panel_selector, kind, r, 0.0f, 1.0f, 0.1f};
    g_graph_rect = r;
    const TextMetrics m = text_metrics(s);
    g_line_height = m.height + m.external_leading;
    g_char_width = m.average_width > 0 ? m.average_width : 1;
    set_background(s, BackgroundMode::transparent, 0xFFFFFF);
    draw_frame(s, r);

    if (kind == 6) {
        draw_year_pie(s, r, last_row);
        return plot;
    }
    // The Reports viewer's columns draw as an accounts graph does, from their own rows.
    const bool report = is_report_graph(kind);
    if (report) list_report_columns();
    const int data_kind = report ? 5 : kind;
    KindSeries shown{};
    const KindSeries* fields = report ? nullptr : series_of_kind(kind, &shown);
    // On the Summary view's incoming and outgoing panels the other flow's total can be shown beside them.
    KindSeries with_overlay{};
    g_overlay_series = -1;
    if (g_show_outgoing_overlay == 1 && fields && ((g_panel_selector == 2 && kind == 3) || (g_panel_selector == 3 && kind == 4))) {
        with_overlay = *fields;
        with_overlay.fields[with_overlay.count] = kind == 3 ? 11 : 7;
        g_overlay_series = with_overlay.count++;
        fields = &with_overlay;
    }
    if (kind == 7 || kind == 8) {
        if (g_accounts_sort_kind != 8) sort_accounts_in_run_order();
        g_series_count = list_category_series(kind);
    }
    int count = fields ? fields->count : kind == 5 || kind == 7 || kind == 8 ? g_series_count : 0;
    if (report) count = g_report_graph_series_count;
    count = clamp_series_count(count);
    if (data_kind == 5 && (g_graph_first_column < 0 || g_graph_first_column + count > BALANCE_COLUMN_COUNT)) count = 0;
    // A narrowed range shows on the single graph and on the Summary panel it was chosen in.
    const bool zoomed = g_year_range_zoomed && (g_panel_selector == 0 || g_panel_selector == g_zoom_paint_panel);
    int first = zoomed && g_first_year_row >= 0 && g_first_year_row < YEAR_ROW_COUNT ? g_first_year_row : 0;
    int last = last_row < YEAR_ROW_COUNT ? last_row : YEAR_ROW_COUNT - 1;
    if (report) last = (g_range_year_count < YEAR_ROW_COUNT ? g_range_year_count : YEAR_ROW_COUNT) - 1;
    if (zoomed && std::isfinite(g_graph_year_count) && g_graph_year_count >= 1 &&
        first + static_cast<int>(g_graph_year_count) - 1 < last)
        last = first + static_cast<int>(g_graph_year_count) - 1;
    const char* heading = fields ? fields->heading : graph_heading(kind);
    keep_report_title(heading);
    // A graph of no kind shows only its frame; one with nothing to plot still gets its titles.
    if (!fields && !report && kind != 5 && kind != 7 && kind != 8) return plot;
    const char* legend[LEGEND_NAME_LIMIT];
    const int legend_count = legend_texts(data_kind, data_kind == 5 ? listed_column_count() : count, legend);
    draw_graph_titles(s, r, heading, legend_count, legend, 0, report);
    if (count == 0 || last < first) return plot;
    int years = last - first + 1;
    const int saved_first_row = g_first_year_row;
    g_first_year_row = first;
    g_graph_year_count = static_cast<float>(years);
    // The flows of the last row belong to no year drawn, nor a report's totals row: the axis leaves them out.
    int rows = fields && fields->flow && years > 1 ? years - 1 : years;
    if (report) rows = g_report_graph_trailing_rows == 1 && years > 1 ? years - 1 : years;

    float min = 0.0f, max = 0.0f;
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < count; ++k) {
            float v = series_value(data_kind, fields, k, first + i);
            if (v > max) max = v;
            if (v < min) min = v;
        }
    widen_to_range_fields(kind, report, g_overlay_series >= 0, first, years, &min, &max);
    if (report && g_percent_mode == 1) max = 95.0f;
    g_axis_min = min;
    g_axis_max = max;
    if (zoomed && g_zoom_axis_max > 0.0f) {
        g_axis_max = g_zoom_axis_max;
        scale_axis_from_max(&g_axis_min, &g_axis_max, &g_axis_step);
    } else {
        compute_axis_scale(&g_axis_min, &g_axis_max, &g_axis_step);
    }
    plot.bottom = g_axis_min;
    plot.range = g_axis_range;
    plot.step = g_axis_step;

    const bool three_d = !g_line_graph && g_bar_style == 2;
    if (three_d) {
        layout_plot_area(s);
        draw_x_axis_for_bars(s, years);
    } else {
        draw_x_axis_for_lines(s, years, 0);
        draw_y_axis_labels(s);
    }
    if (g_year_step <= 0 || g_plot_height <= 0) {
        if (g_panel_selector != 0) g_first_year_row = saved_first_row;
        return plot;
    }

    const bool legend_first = !g_legend_on_top && !g_legend_hidden;
    const bool legend_last = g_legend_on_top == 1 && !g_legend_hidden;
    if (legend_first) draw_legend(s, data_kind, data_kind == 5 ? listed_column_count() : count);
    save_draw_state(s);
    // A narrowed range on the screen can reach above its plot: its flat graphs, and what is drawn over them, are
    // held inside it until the panel is finished. The 3-D bars stand back beyond the plot's edges, and paper
    // shows every graph whole.
    if (!three_d && zoomed && !g_graph_on_printer)
        clip_to_rect(s, {g_plot_left, g_plot_bottom - g_plot_height, g_plot_left + g_plot_width + 1, g_plot_bottom});
    g_slices_from_series_zero = !report && (kind == 2 || kind == 7 || kind == 8) ? 1 : 0;
    if (g_line_graph)
        draw_graph_lines(s, data_kind, fields, count);
    else
        draw_graph_bars(s, data_kind, fields, count, three_d);
    // A printed graph labels again the events the user pointed at on the screen.
    if (g_graph_on_printer || g_graph_page_mode) {
        clear_value_tips();
        replay_event_markers(s);
    }
    if (legend_last) draw_legend(s, data_kind, data_kind == 5 ? listed_column_count() : count);
    restore_draw_state(s);
    // The Summary panels without the narrowed range leave the pane's first row as it was.
    if (g_panel_selector != 0) g_first_year_row = saved_first_row;
    return plot;
}

namespace {

int32_t whole_device(double v) { return std::isfinite(v) ? static_cast<int32_t>(v) : 0; }

// The page inside the margins of g_page_margins_device; the screen preview's page keeps its full width.
DrawRect page_rect(DrawSurface* s, bool page_mode) {
    const DeviceInfo d = device_info(s);
    const int width = page_mode && !g_rpreview ? d.width - 78 : d.width;
    return {g_page_margins_device[0], g_page_margins_device[1], whole_device(width - g_page_margins_device[2]),
            whole_device(d.height - g_page_margins_device[3])};
}

// Quarter q of a printed Summary page, with its kind: net worth, incoming/outgoing, outgoing, incoming.
DrawRect print_quarter(DrawRect r, int q, int* kind) {
    const int half_w = std::abs(r.right - r.left) / 2, half_h = std::abs(r.bottom - r.top) / 2;
    const int kinds[] = {1, 2, 4, 3};
    *kind = kinds[q - 1];
    switch (q) {
    case 1: return {r.left, r.top, half_w + r.left - 6, half_h + r.top - 18};
    case 2: return {half_w + r.left + 6, r.top, r.right - 6, half_h + r.top - 18};
    case 3: return {half_w + r.left + 6, half_h + r.top + 6, r.right - 6, r.bottom - 6};
    default: return {r.left, half_h + r.top + 6, half_w + r.left - 6, r.bottom - 6};
    }
}

void draw_page_footer(DrawSurface* s, DrawRect r, int h) {
    const char* lines[] = {"Summary", g_graph_header_lines[0], g_graph_header_lines[1], g_graph_header_lines[2]};
    for (int i = 0; i < 4; ++i) draw_caption(s, r, lines[i], r.bottom - (4 - i) * h - 9);
}

}  // namespace

PaintedPlot draw_summary_panels(DrawSurface* s, DrawRect client, int32_t kind, int32_t first_column,
                                int32_t end_column, int32_t last_row) {
    if (kind != 6) {
        g_graph_first_column = first_column;
        g_graph_end_column = end_column;
    }
    const int summary_kinds[] = {1, 3, 4};
    const int width = client.right - client.left, height = client.bottom - client.top;
    DrawRect r = client;
    set_background(s, BackgroundMode::transparent, 0xFFFFFF);
    if (g_graph_page_mode) {
        g_legend_on_top = g_legend_hidden = 0;
        // A real printer takes the full printable width; only the preview keeps the narrower page.
        r = page_rect(s, !g_graph_on_printer);
    } else if (g_graph_on_printer) {
        r = page_rect(s, false);
        if (g_print_panel >= 1 && g_print_panel <= 4) {
            const TextMetrics m = text_metrics(s);
            const int h = m.height + m.external_leading;
            if (g_print_panel == 4) draw_page_footer(s, r, h);
            r.bottom = whole_device(device_info(s).height - g_page_margins_device[3] - 5.0 * h);
            int quarter_kind = 1;
            r = print_quarter(r, g_print_panel, &quarter_kind);
            if (g_pane_graph_kind == 6)
                g_pie_source_kind = quarter_kind;
            kind = g_pane_graph_kind == 6 ? 6 : quarter_kind;
            set_null_brush(s);
            set_pen(s, PenStyle::solid, 1, BLACK);
            draw_rectangle(s, r);
            draw_rectangle(s, {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
        }
    } else if (g_panel_selector == 4) {
        draw_year_breakdown(s, width, height);
        return PaintedPlot{4, 0, g_breakdown_panel_rect, 0.0f, 1.0f, 0.1f};
    } else if (g_panel_selector >= 1 && g_panel_selector <= 3) {
        r = summary_panel_rect(g_panel_selector, width, height);
        g_summary_panel_rects[g_panel_selector - 1] = r;
        if (kind == 6)
            g_pie_source_kind = summary_kinds[g_panel_selector - 1];
        else
            kind = summary_kinds[g_panel_selector - 1];
    }
    PaintedPlot plot = draw_graph_panel(s, r, kind, last_row);
    clear_clip(s);
    return plot;
}

GraphPaint paint_graph_pane(DrawSurface* s, int width, int height, int tab) {
    GraphPaint paint{};
    const int32_t source = g_pie_source_kind;
    const DrawRect client{0, 0, width, height};
    if (tab == 0) {
        // The Summary view draws no legend: the box a single graph left has no pointer to take.
        for (int32_t& edge : g_legend_box) edge = 0;
        for (int p = 1; p <= 3; ++p) {
            g_panel_selector = p;
            paint.plots[paint.plot_count++] = draw_summary_panels(s, client, g_pane_graph_kind, g_graph_first_column,
                                                                  g_graph_end_column, g_year_row);
        }
        g_pie_source_kind = source;
        g_panel_selector = 4;
        paint.has_breakdown = true;
        paint.breakdown = draw_summary_panels(s, client, g_pane_graph_kind, g_graph_first_column, g_graph_end_column,
                                              g_year_row)
                              .rect;
    } else {
        g_panel_selector = 0;
        paint.plots[paint.plot_count++] = draw_summary_panels(s, client, g_pane_graph_kind, g_graph_first_column,
                                                              g_graph_end_column, g_year_row);
    }
    // The selector stays as painted (4 after the Summary view, 0 after a single graph): the print commands read
    // it to print the Summary view as its four-graph page.
    // A narrowed Summary panel shows its range for this paint only.
    g_zoom_paint_panel = 0;
    return paint;
}
