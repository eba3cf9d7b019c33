// What the pointer reads off the graph pane.
#include "planner/graphs/graph_readout.h"
#include "planner/graphs/graph_panels.h"

#include "planner/engine/year_tables.h"
#include "common/drawing/boxed_labels.h"
#include "common/drawing/currency_amount.h"
#include "planner/graphs/event_markers.h"
#include "planner/graphs/graph_legends.h"
#include "planner/model/graph_state.h"
#include "planner/graphs/pie_readout.h"
#include "common/drawing/pie_slice.h"
#include "planner/graphs/plot_layout.h"
#include "planner/graphs/year_breakdown.h"
#include "planner/model/amount_cell.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

ValueTip g_value_tips[VALUE_TIP_LIMIT] = {};
int32_t g_exploded_slices[EXPLODED_SLICE_LIMIT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int32_t g_value_tip_count = 0;
int32_t g_pointer_target = 100;
int32_t g_breakdown_hover = 0;
float g_readout_sum = 0.0f;
int32_t g_readout_shown = 0;

namespace {

constexpr int PIE_KIND = 6;
constexpr int MONEY_SIZE = 72;
constexpr int SAVE_UNDER_WIDTH = 600;
constexpr Colour BLACK = 0x000000;

// The pixels under the label shown, to give back on the release.
DrawSurface* g_save_under = nullptr;
DrawRect g_save_under_rect = {0, 0, 0, 0};

Colour entry(int n) { return g_graph_colours[((n % GRAPH_COLOUR_COUNT) + GRAPH_COLOUR_COUNT) % GRAPH_COLOUR_COUNT]; }

int line_height() { return g_line_height > 0 ? g_line_height : 1; }

bool in_breakdown(int x, int y) {
    return x >= g_breakdown_box[0] && x <= g_breakdown_panel_rect.right && y >= g_breakdown_box[1] &&
           y <= g_breakdown_box[2];
}

bool in_legend(int x, int y, bool pie_view) {
    return x > g_legend_box[0] + 4 && x < g_legend_box[1] + (pie_view ? 4 : 0) && y > g_legend_box[2] &&
           y < g_legend_box[3];
}

bool on_pie(const PieView& pie, int x, int y) {
    if (pie.radius <= 0) return false;
    const double dx = x - pie.cx, dy = y - pie.cy;
    return std::sqrt(dx * dx + dy * dy) < pie.radius;
}

bool in_single_plot(int x, int y) {
    return g_year_step > 0 && x >= g_plot_left &&
           x <= g_year_step * static_cast<int>(g_graph_year_count) + g_plot_left &&
           y >= g_plot_bottom - g_plot_height && y <= g_plot_bottom && g_pane_graph_kind != PIE_KIND;
}

// The label font, in Arial.
void select_label_font(DrawSurface* s) { select_graph_label_font(s, "Arial"); }

void free_save_under() {
    free_draw_surface(g_save_under);
    g_save_under = nullptr;
}

// Keeps the pane's pixels the label at (x, y) will cover: 600 wide, four text heights down, from the text's width
// and 150 more left of x.
void save_under_label(DrawSurface* window, int x, int y, int text_width) {
    free_save_under();
    const int height = 4 * line_height();
    g_save_under = make_memory_surface(window, SAVE_UNDER_WIDTH, height);
    if (!g_save_under) return;
    g_save_under_rect = {x - text_width - 150, y, x - text_width - 150 + SAVE_UNDER_WIDTH, y + height};
    copy_surface(g_save_under, {0, 0, SAVE_UNDER_WIDTH, height}, window, g_save_under_rect, CopyMode::copy);
}

enum class LabelStyle { readout, caption, tip };

void show_label(DrawSurface* window, LabelStyle style, int x, int y, const char* first, const char* second) {
    save_draw_state(window);
    select_label_font(window);
    const int width = text_extent(window, first).width > text_extent(window, second).width
                          ? text_extent(window, first).width
                          : text_extent(window, second).width;
    save_under_label(window, x, y, width + 2 * text_extent(window, " ").width);
    set_text_colour(window, BLACK);
    char line[VALUE_TIP_TEXT_SIZE + 4];
    if (style == LabelStyle::tip) {
        draw_value_tip_label(window, x + 1, y + 3, first, second, entry(13), BLACK);
    } else {
        std::snprintf(line, sizeof line, " %s ", first);
        if (style == LabelStyle::readout)
            draw_boxed_label_right(window, x + 1, y + 1, line, entry(13), BLACK);
        else
            draw_boxed_label_left(window, x + 1, y + 1, line, entry(13), BLACK);
    }
    restore_draw_state(window);
    g_readout_shown = 1;
}

float year_field(int field) {
    int row = g_cursor_year_row;
    if (row < 0) row = 0;
    if (row >= YEAR_ROW_COUNT) row = YEAR_ROW_COUNT - 1;
    float values[20];
    std::memcpy(values, &g_year_summary[row], sizeof values);
    return std::isfinite(values[field]) ? values[field] : 0.0f;
}

float finite(float v) { return std::isfinite(v) ? v : 0.0f; }

// The values of the breakdown's lines in the section it shows, and their total.
int breakdown_values(float* values, double* total) {
    const int a = g_breakdown_age_index >= 0 && g_breakdown_age_index < AGE_TABLE_SIZE ? g_breakdown_age_index : 0;
    int n = 0;
    if (g_breakdown_section == 2) {
        for (int f : {8, 9, 10, 16, 18, 17}) values[n++] = year_field(f);
    } else if (g_breakdown_section == 3) {
        for (int f : {12, 14, 19, 13, 15}) values[n++] = year_field(f);
    } else {
        values[n++] = finite(g_investment_by_age[a]);
        values[n++] = finite(g_tax_free_by_age[a]);
        values[n++] = finite(g_retirement_by_age[a]);
        values[n++] = finite(g_assets_by_age[a]) - finite(g_liabilities_by_age[a]);
        values[n++] = finite(g_equity_by_age[a]);
    }
    *total = 0.0;
    for (int i = 0; i < n; ++i) *total += values[i];
    return n;
}

// The breakdown line under y, -1 outside its lines.
int breakdown_row(int y, int rows) {
    if (y < g_breakdown_box[1]) return -1;
    const int r = (y - g_breakdown_box[1]) / line_height();
    return r < rows ? r : -1;
}

void percent_text(double v, char* text, std::size_t size) { std::snprintf(text, size, "%.2f%%", v); }

double share_of(double v, double total) { return total > 0.0 ? v / total * 100.0 : 0.0; }

PieView pie_under_pointer(bool summary) {
    return summary && g_active_panel >= 1 && g_active_panel <= 3 ? panel_pie_view(g_active_panel) : single_pie_view();
}

// The 1-based slice of `pie` under (x, y); 0 (the very start angle) counts as 1; -1 for none.
int slice_under(const PieView& pie, int x, int y) {
    const int k = hit_test_pie_slice(pie.cx, pie.cy, pie.cumulative, pie.radius, x, y, pie.count);
    return k == 0 ? 1 : k;
}

// The name and frame colour of slice k (1-based) of a pie of source kind `source`.
const char* slice_name(int source, int k, Colour* colour) {
    int count = 0;
    const char* const* names = category_legend_texts(source, &count);
    *colour = entry(k + 1);
    if (k < 1) return "";
    switch (source) {
    case 1:
    case 3:
    case 4: return names && k < count ? names[k] : "";
    case 2: *colour = entry(k); return names && k <= 2 ? names[k - 1] : "";
    case 5: {
        *colour = entry(k);
        const int column = g_graph_first_column + k - 1;
        return column >= 0 && column <= ACCOUNT_COUNT_MAX ? g_account_column_names[column] : "";
    }
    case 7:
    case 8: *colour = entry(k); return k <= LEGEND_NAME_LIMIT ? g_legend_names[k - 1] : "";
    default: return "";
    }
}

void read_breakdown(DrawSurface* window, int x, int y, bool shift) {
    float values[6];
    double total = 0.0;
    const int r = breakdown_row(y, breakdown_values(values, &total));
    if (r < 0) return;
    const bool pies = g_pane_graph_kind == PIE_KIND;
    char text[MONEY_SIZE];
    if (shift) {
        g_readout_sum += values[r];
        if (pies)
            format_readout_money(g_readout_sum, text, sizeof text);
        else
            percent_text(share_of(g_readout_sum, total), text, sizeof text);
    } else if (pies) {
        format_readout_money(values[r], text, sizeof text);
        // The section's Summary pie shows the line's slice pulled out.
        const int section = g_breakdown_section >= 1 && g_breakdown_section <= 3 ? g_breakdown_section : 1;
        const PieView pie = panel_pie_view(section);
        if (values[r] > 0 && r < pie.count) {
            const PieChart chart{pie.cumulative, r, 10, g_graph_on_printer != 0};
            draw_pie_slice(window, chart, pie.cx, pie.cy, pie.radius, r, pie.count, 0, 0, 0xFFFFFF, entry(r + 2));
        }
    } else {
        percent_text(share_of(values[r], total), text, sizeof text);
    }
    show_label(window, LabelStyle::readout, x, y, text, "");
    if (!shift) g_readout_sum = 0.0f;
}

void read_pie(DrawSurface* window, bool summary, int x, int y, bool shift, bool control) {
    if (summary && g_active_panel >= 1 && g_active_panel <= 3 && g_pane_graph_kind == PIE_KIND) {
        const int sources[] = {1, 3, 4};
        g_pie_source_kind = sources[g_active_panel - 1];
    }
    const PieView pie = pie_under_pointer(summary);
    const int k = slice_under(pie, x, y);
    if (k < 1 || k > pie.count) return;
    Colour colour = BLACK;
    const char* name = slice_name(g_pie_source_kind, k, &colour);
    const float v = pie.cumulative[k] - pie.cumulative[k - 1];
    char text[MONEY_SIZE];
    if (shift) g_readout_sum += v;
    format_readout_money(shift ? g_readout_sum : v, text, sizeof text);
    const int label_y = y - line_height();
    if (control && g_value_tip_count < VALUE_TIP_LIMIT) {
        ValueTip& tip = g_value_tips[g_value_tip_count++];
        const int panel = summary && g_active_panel >= 1 && g_active_panel <= 3 ? g_active_panel : 0;
        tip = ValueTip{1, pie.cx - x, pie.cy - label_y, pie.radius, panel, colour, {}, {}};
        std::snprintf(tip.line1, sizeof tip.line1, "%s", name);
        std::snprintf(tip.line2, sizeof tip.line2, "%s", text);
    }
    if (shift) {
        show_label(window, LabelStyle::caption, x, label_y, text, "");
    } else {
        show_label(window, LabelStyle::tip, x, label_y, name, text);
        g_readout_sum = 0.0f;
    }
}

void draw_pulled_slice(DrawSurface* s, int slice, int offset, int cx, int cy, int radius, int colour_offset) {
    const PieView pie = single_pie_view();
    if (slice < 0 || slice >= pie.count) return;
    const PieChart chart{pie.cumulative, slice, offset, g_graph_on_printer != 0};
    draw_pie_slice(s, chart, cx, cy, radius, slice, pie.count, 0, 0, 0xFFFFFF, entry(slice + colour_offset));
}

void read_legend(DrawSurface* window, int x, int y, bool shift, bool control) {
    const int row = y / line_height();
    if (g_pane_graph_kind != PIE_KIND || row < 1 || row > single_pie_view().count) return;
    const float v = g_pie_cumulative[row] - g_pie_cumulative[row - 1];
    if (shift) g_readout_sum += v;
    char text[MONEY_SIZE];
    format_readout_money(shift ? g_readout_sum : v, text, sizeof text);
    if (control && row - 1 < EXPLODED_SLICE_LIMIT) g_exploded_slices[row - 1] = 1;
    show_label(window, LabelStyle::caption, x, y, text, "");
    draw_pulled_slice(window, row - 1, 15, g_pie_centre_x, g_pie_centre_y, g_pie_radius, pie_slice_colour_offset());
}

void read_plot(DrawSurface* window, bool summary, int x, int y, bool shift, bool* breakdown_changed) {
    const int panel = summary ? g_active_panel : 0;
    PanelGeometry single;
    const PanelGeometry* p = plot_geometry(panel, &single);
    if (!p || p->plot_height <= 0 || p->year_step <= 0) return;
    if (!point_in_plot(*p, x, y)) return;
    pick_cursor_year(panel, 0);
    const float bottom = axis_bottom_of(panel), range = axis_range_of(panel);
    const float v = static_cast<float>(static_cast<double>(p->plot_bottom - y) / p->plot_height * range + bottom);
    if (shift) {
        if (!summary && (g_zoom_from_age || g_zoom_to_age)) {
            g_zoom_from_age = g_zoom_to_age = 0;
            return;
        }
        g_readout_sum += v;
    }
    char text[MONEY_SIZE];
    format_readout_money(shift ? g_readout_sum : v, text, sizeof text);
    show_label(window, LabelStyle::readout, x, y, text, "");
    if (!shift) g_readout_sum = 0.0f;
    if (summary) *breakdown_changed = true;
}

// The class of net-worth category k (1 investments .. 5 equity) or of the k-th group (1-based), counting 0 as 1.
int32_t net_worth_class(int k) {
    int count = 0;
    const char* const* names = category_legend_texts(1, &count);
    return k >= 1 && k < count ? account_class_for_name(1, names[k]) : PLOT_ALL_ACCOUNTS;
}

int32_t group_class(int k) {
    if (k < 1) k = 1;
    return k <= CATEGORY_INDEX_LIMIT ? g_graph_category_index[k - 1] + 10 : PLOT_ALL_ACCOUNTS;
}

}  // namespace

void format_readout_money(float v, char* text, std::size_t size) {
    if (!text || size < 2) return;
    if (!std::isfinite(v)) v = 0.0f;
    if (g_percent_mode) {
        // A report in percent shows its amounts as report cells do.
        std::snprintf(text, size, "%.2f", static_cast<double>(v));
        format_amount_cell(text, size);
        return;
    }
    if (v >= 0) {
        std::snprintf(text, size, "%.2f", v);
        format_currency_amount(text, size, 0);
        return;
    }
    std::snprintf(text, size, "%.2f", -static_cast<double>(v));
    format_currency_amount(text, size, 1);
    text[0] = '-';
}

void clear_value_tips() {
    for (ValueTip& tip : g_value_tips) tip.in_use = 0;
    g_value_tip_count = 0;
}

void draw_pinned_tips(DrawSurface* s, int cx, int cy, int radius, int panel) {
    const int count = g_value_tip_count < VALUE_TIP_LIMIT ? g_value_tip_count : VALUE_TIP_LIMIT;
    for (int i = 0; i < count; ++i) {
        const ValueTip& tip = g_value_tips[i];
        if (tip.in_use != 1 || tip.panel != panel) continue;
        int x = cx - tip.dx, y = cy - tip.dy;
        if (g_graph_on_printer && tip.radius > 0) {
            x = cx - static_cast<int>(static_cast<double>(tip.dx) * radius / tip.radius);
            y = cy - static_cast<int>(static_cast<double>(tip.dy) * radius / tip.radius);
        }
        save_draw_state(s);
        select_label_font(s);
        draw_value_tip_label(s, x, y, tip.line1, tip.line2, entry(13), tip.frame_colour);
        restore_draw_state(s);
    }
}

PaneCursor graph_pointer_move(bool summary, int x, int y, bool left_down, DrawSurface* window) {
    // A drag that starts after a plain release in the Summary view is no drag: its moves are ignored whole.
    if (summary && left_down && g_summary_release_seen) {
        g_summary_drag_blocked = 1;
        return PaneCursor::unchanged;
    }
    g_pointer_target = 100;
    g_mouse_x = x;
    g_mouse_y = y;
    const bool pie_view = g_pane_graph_kind == PIE_KIND;
    if (pie_view) {
        if (summary) {
            if (in_breakdown(x, y)) {
                g_breakdown_hover = 2;
                g_pointer_target = 1;
                return PaneCursor::cross;
            }
            const int sources[] = {1, 3, 4};
            for (int k = 1; k <= 3; ++k)
                if (on_pie(panel_pie_view(k), x, y)) {
                    g_pointer_target = 1;
                    g_active_panel = k;
                    g_breakdown_hover = 0;
                    g_pie_source_kind = sources[k - 1];
                    return PaneCursor::cross;
                }
            return PaneCursor::arrow;
        }
        if (in_legend(x, y, true)) {
            g_pointer_target = 2;
            return PaneCursor::arrow;
        }
        if (on_pie(single_pie_view(), x, y)) {
            g_pointer_target = 1;
            return PaneCursor::cross;
        }
        return PaneCursor::arrow;
    }
    // Over the breakdown the pointer reads it but stays an arrow: only a plot gets the cross.
    if (summary) {
        for (int k = 1; k <= 3; ++k)
            if (point_in_plot(g_panel_geometry[k - 1], x, y)) {
                g_active_panel = k;
                g_breakdown_hover = 0;
                g_pointer_target = 0;
            }
        if (in_breakdown(x, y)) {
            g_breakdown_hover = 1;
            g_pointer_target = 0;
        }
    }
    if (!g_legend_hidden && in_legend(x, y, false)) {
        g_pointer_target = 2;
        return PaneCursor::arrow;
    }
    const bool in_active =
        summary ? g_active_panel >= 1 && g_active_panel <= 3 && point_in_plot(g_panel_geometry[g_active_panel - 1], x, y)
                : in_single_plot(x, y);
    if (!in_active) return PaneCursor::arrow;
    if (left_down) {
        graph_drag_to(summary ? g_active_panel : 0, x, y);
        if (g_zoom_band_drawn) draw_zoom_band(window, summary ? g_active_panel : 0, x);
    }
    g_pointer_target = 0;
    return PaneCursor::cross;
}

void draw_exploded_slices(DrawSurface* s, int cx, int cy, int radius, int colour_offset) {
    if (!g_graph_on_printer && !g_graph_page_mode) return;
    for (int k = 0; k < EXPLODED_SLICE_LIMIT; ++k)
        if (g_exploded_slices[k] >= 0) draw_pulled_slice(s, k, g_graph_on_printer ? 150 : 15, cx, cy, radius, colour_offset);
}

PaneRepaint graph_readout_press(DrawSurface* window, bool summary, int x, int y, bool shift, bool control,
                                bool* breakdown_changed) {
    if (breakdown_changed) *breakdown_changed = false;
    if (!control) {
        bool pulled = false;
        for (int32_t& slice : g_exploded_slices) {
            if (slice == 1) pulled = true;
            slice = -1;
        }
        if (pulled) return PaneRepaint::pane_erased;
    }
    bool changed = false;
    if (summary && in_breakdown(x, y)) g_active_panel = g_breakdown_section;
    graph_left_press(x, y);
    if (!summary) g_band_x = g_plot_left;
    if (summary && g_summary_drag_blocked) {
        g_summary_drag_blocked = 0;
        g_summary_release_seen = 0;
        return PaneRepaint::none;
    }
    if (window && !(g_bar_style == 2 && g_pane_graph_kind != PIE_KIND)) {
        if (summary && in_breakdown(x, y) && (g_pointer_target == 0 || g_pointer_target == 1))
            read_breakdown(window, x, y, shift);
        else if (g_pointer_target == 1)
            read_pie(window, summary, x, y, shift, control), changed = summary && g_active_panel > 0;
        else if (g_pointer_target == 2)
            read_legend(window, x, y, shift, control);
        else if (g_pointer_target == 0)
            read_plot(window, summary, x, y, shift, &changed);
    }
    if (breakdown_changed) *breakdown_changed = changed;
    return PaneRepaint::none;
}

PaneRepaint graph_readout_release(DrawSurface* window, bool shift, bool control) {
    PaneRepaint repaint = PaneRepaint::none;
    if (!control && !shift && g_readout_shown) {
        if (g_save_under && window) {
            const DrawRect& r = g_save_under_rect;
            copy_surface(window, r, g_save_under, {0, 0, r.right - r.left, r.bottom - r.top}, CopyMode::copy);
        } else {
            repaint = PaneRepaint::pane_erased;
        }
        free_save_under();
        g_readout_shown = 0;
    }
    if (!control && g_bar_style != 2) {
        if (g_value_tip_count > 0 || g_marker_labels_started) repaint = PaneRepaint::pane_erased;
        clear_value_tips();
        clear_event_markers();
    }
    return repaint;
}

namespace {

// The pie of report columns names no category to plot, and its release has nothing to clear.
bool report_pie_shown() { return g_pane_graph_kind == PIE_KIND && report_columns_graphed(); }

}  // namespace

PaneRepaint graph_right_release(DrawSurface* window, bool control) {
    if (control || report_pie_shown()) return PaneRepaint::none;
    if (g_bar_style == 2) return graph_readout_release(window, false, false);
    clear_value_tips();
    clear_event_markers();
    return PaneRepaint::pane_erased;
}

bool over_breakdown(int x, int y) { return in_breakdown(x, y); }

void clear_pointer_labels() {
    clear_value_tips();
    clear_event_markers();
}

PaneAction graph_right_press(DrawSurface* window, bool summary, int x, int y) {
    g_summary_release_seen = 0;
    if (report_pie_shown()) return PaneAction::none;
    const bool pie_view = g_pane_graph_kind == PIE_KIND;
    int32_t chosen = PLOT_ALL_ACCOUNTS;
    if (summary && in_breakdown(x, y)) {
        g_active_panel = g_breakdown_section;
        if (g_breakdown_section == 1) {
            float values[6];
            double total = 0.0;
            const int r = breakdown_row(y, breakdown_values(values, &total));
            if (r < 0) return PaneAction::none;
            chosen = net_worth_class(r + 1);
        }
    } else if (summary) {
        if (g_active_panel != 1 || !pie_view) return PaneAction::none;
        g_pie_source_kind = 1;
        const int k = slice_under(panel_pie_view(1), x, y);
        if (k < 1) return PaneAction::none;
        chosen = net_worth_class(k);
    } else if (pie_view && g_pointer_target == 1) {
        const int k = slice_under(single_pie_view(), x, y);
        if (k < 1) return PaneAction::none;
        if (g_pie_source_kind == 1) chosen = net_worth_class(k);
        if (g_pie_source_kind == 7) chosen = group_class(k);
    } else if (g_pointer_target == 2 && g_legend_hidden) {
        // A hidden legend's line shows its value instead of choosing a class.
        const int row = y / line_height();
        if (window && pie_view && row >= 1 && row <= single_pie_view().count) {
            char text[MONEY_SIZE];
            format_readout_money(g_pie_cumulative[row] - g_pie_cumulative[row - 1], text, sizeof text);
            show_label(window, LabelStyle::caption, x, y, text, "");
        }
        return PaneAction::none;
    } else if (g_pointer_target == 2) {
        const int row = y / line_height();
        if (pie_view && g_pie_source_kind == 1 && row >= 1) chosen = net_worth_class(row);
        if (pie_view && g_pie_source_kind == 7 && row >= 1) chosen = group_class(row);
        if (!pie_view && g_pane_graph_kind == 1 && row >= 2) chosen = net_worth_class(row - 1);
        if (!pie_view && g_pane_graph_kind == 7 && row >= 1) chosen = group_class(row);
    } else {
        if (window && !pie_view && g_bar_style != 2 && in_single_plot(x, y)) {
            const int row = (x + g_year_step - g_plot_left) / g_year_step + g_first_year_row - 1;
            if (is_year_row(row)) {
                const float age = g_year_summary[row].age;
                draw_event_markers(window, std::isfinite(age) && age >= 0 && age < 1000 ? static_cast<int>(age) : 0);
            }
        }
        return PaneAction::none;
    }
    g_plot_account_class = chosen;
    return PaneAction::start_plotter;
}
