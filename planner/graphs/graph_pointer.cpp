// What the graph pane does with the pointer and the keys, apart from painting.
#include "planner/graphs/graph_pointer.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/graphs/graph_readout.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"

#include <cmath>

PanelGeometry g_panel_geometry[3] = {};
float g_panel_axis_limits[3][2] = {};
int64_t g_panel_axis_range[3] = {};

float axis_bottom_of(int panel) {
    return panel >= 1 && panel <= 3 ? g_panel_axis_limits[panel - 1][0] : g_axis_min;
}

float axis_range_of(int panel) {
    return panel >= 1 && panel <= 3 ? static_cast<float>(g_panel_axis_range[panel - 1]) : g_axis_range;
}
int32_t g_mouse_x = 0, g_mouse_y = 0;
int32_t g_cursor_year_row = 0;
int32_t g_legend_on_top = 0, g_legend_hidden = 0;
float g_zoom_axis_max = 0.0f;
int32_t g_left_button_down = 0, g_zoom_band_drawn = 0, g_press_y = 0;
int32_t g_style_just_cycled = 0;
int32_t g_focus_repaint = 0;
int32_t g_band_x = 0, g_band_y = 0;
int32_t g_summary_release_seen = 0, g_summary_drag_blocked = 0;

namespace {

constexpr int PIE_KIND = 6;

int whole(float age) {
    if (!std::isfinite(age) || age < 0) return 0;
    return age > MAX_AGE ? MAX_AGE : static_cast<int>(age);
}

int whole_age_of_row(int row) { return is_year_row(row) ? whole(g_year_summary[row].age) : 0; }

int row_under(const PanelGeometry& p, int x) {
    if (p.year_step <= 0) return g_first_year_row;
    return (x + p.year_step - p.plot_left) / p.year_step + g_first_year_row - 1;
}

}  // namespace

const PanelGeometry* plot_geometry(int panel, PanelGeometry* single) {
    if (panel >= 1 && panel <= 3) return &g_panel_geometry[panel - 1];
    if (panel != 0) return nullptr;
    *single = {g_plot_left, g_plot_bottom, g_plot_width, g_plot_height, g_grid_step_height, g_year_step};
    return single;
}

bool point_in_plot(const PanelGeometry& p, int x, int y) {
    return p.year_step > 0 && p.plot_height > 0 && x >= p.plot_left &&
           x <= p.year_step * static_cast<int>(g_graph_year_count) + p.plot_left - 1 &&
           y >= p.plot_bottom - p.plot_height && y <= p.plot_bottom;
}

void pick_cursor_year(int panel, int move) {
    PanelGeometry single;
    const PanelGeometry* p = plot_geometry(panel, &single);
    if (p && p->year_step > 0) g_cursor_year_row = row_under(*p, g_mouse_x);
    if (move == 1) --g_cursor_year_row;
    if (move == 2) ++g_cursor_year_row;
}

void graph_left_press(int x, int y) {
    g_mouse_x = x;
    g_mouse_y = y;
    g_press_y = y;
    g_left_button_down = 1;
    g_zoom_band_drawn = 0;
    g_band_x = g_active_panel >= 1 && g_active_panel <= 3 ? g_panel_geometry[g_active_panel - 1].plot_left : g_plot_left;
    g_band_y = y;
}

void draw_zoom_band(DrawSurface* window, int panel, int x) {
    PanelGeometry single;
    const PanelGeometry* p = plot_geometry(panel, &single);
    if (!window || !p) return;
    save_draw_state(window);
    set_pen_mix(window, PenMix::exclusive_or);
    set_pen(window, PenStyle::solid, 2, system_colour(SystemColour::active_caption));
    const DrawPoint old_band[] = {{p->plot_left, g_band_y}, {g_band_x, g_band_y}, {g_band_x, p->plot_bottom}};
    draw_polyline(window, old_band, 3);
    const DrawPoint band[] = {{p->plot_left, g_press_y}, {x, g_press_y}, {x, p->plot_bottom}};
    draw_polyline(window, band, 3);
    set_pen_mix(window, PenMix::copy);
    restore_draw_state(window);
    g_band_x = x;
    g_band_y = g_press_y;
}

void graph_drag_to(int panel, int x, int y) {
    g_mouse_x = x;
    g_mouse_y = y;
    if (panel > 0 && g_summary_release_seen && g_left_button_down) {
        g_summary_drag_blocked = 1;
        return;
    }
    if (!g_left_button_down || !g_line_graph || g_pane_graph_kind == PIE_KIND) return;
    PanelGeometry single;
    const PanelGeometry* p = plot_geometry(panel, &single);
    if (!p) return;
    g_zoom_band_drawn = 1;
    if (panel > 0) g_zoom_paint_panel = g_zoomed_panel = panel;
    g_zoom_from_age = whole(g_scenario_settings.start_age);
    const float bottom = axis_bottom_of(panel), range = axis_range_of(panel);
    // A plot of no height has no values to choose: the axis keeps its own top.
    g_zoom_axis_max = p->plot_height > 0
                          ? static_cast<float>(static_cast<double>(p->plot_bottom - g_press_y) / p->plot_height * range + bottom)
                          : bottom + range;
    int to = whole_age_of_row(row_under(*p, x));
    if (!(g_pane_graph_kind == 1 || g_pane_graph_kind > 6)) ++to;
    const int end = whole(g_scenario_settings.end_age);
    g_zoom_to_age = to > end ? end : to;
    if (panel > 0) g_range_year_count = g_zoom_to_age - g_zoom_from_age + 1;
}

void restore_full_year_range() {
    g_year_range_zoomed = 0;
    g_zoom_from_age = g_zoom_to_age = 0;
    g_first_year_row = 0;
    g_graph_year_count = static_cast<float>(g_year_row);
}

PaneRepaint apply_or_drop_zoom() {
    if (g_year_range_zoomed) {
        restore_full_year_range();
        g_legend_on_top = 0;
        return PaneRepaint::pane;
    }
    int from = g_zoom_from_age, to = g_zoom_to_age;
    if (from && to && from > to) {
        int t = from;
        from = to;
        to = t;
    }
    if (from == 0) {
        restore_full_year_range();
        return PaneRepaint::pane;
    }
    g_year_range_zoomed = 1;
    if (to == 0) {
        to = from;
        from = whole_age_of_row(g_first_year_row);
    }
    if (to - from >= 2 && to <= whole(g_scenario_settings.end_age)) {
        g_graph_year_count = static_cast<float>(to - from + 1);
        g_first_year_row = from - whole_age_of_row(0);
        if (g_first_year_row < 0) g_first_year_row = 0;
        g_legend_on_top = 0;
    }
    g_zoom_from_age = g_zoom_to_age = 0;
    return PaneRepaint::pane;
}

PaneRepaint graph_left_release() {
    PaneRepaint repaint = PaneRepaint::none;
    if (g_zoom_band_drawn) repaint = apply_or_drop_zoom();
    g_zoom_band_drawn = 0;
    g_left_button_down = 0;
    return repaint;
}

PaneRepaint graph_shift_right_press() {
    g_summary_release_seen = 0;
    return apply_or_drop_zoom();
}

PaneRepaint graph_left_release(bool summary, bool control) {
    PaneRepaint repaint;
    if (summary && g_summary_release_seen) {
        restore_full_year_range();
        g_summary_release_seen = 0;
        g_zoom_band_drawn = 0;
        g_left_button_down = 0;
        repaint = PaneRepaint::pane;
    } else {
        repaint = graph_left_release();
    }
    // Every plain release, in either view and after a restore too, marks the next one in the Summary view.
    if (!control) g_summary_release_seen = 1;
    return repaint;
}

bool report_columns_graphed() { return g_report_graph_name_count >= 1; }

bool left_double_click_ignored() {
    return report_columns_graphed() || (g_report_columns_graph == 1 && g_percent_mode == 1);
}

void keep_pointer(int x, int y) {
    g_mouse_x = x;
    g_mouse_y = y;
}

PaneRepaint graph_left_double_click(int panel, int x, int y, bool in_plot) {
    if (left_double_click_ignored()) return PaneRepaint::none;
    keep_pointer(x, y);
    // The single graph's pie is what the pointer is on at once; back on the graph it is over the plot.
    const bool single = g_panel_selector == 0;
    if (g_pane_graph_kind != PIE_KIND && in_plot) {
        g_pie_source_kind = g_pane_graph_kind;
        g_pane_graph_kind = PIE_KIND;
        if (single) g_pointer_target = 1;
        pick_cursor_year(panel, 0);
        return PaneRepaint::pane;
    }
    if (g_pane_graph_kind == PIE_KIND) {
        g_pane_graph_kind = g_pie_source_kind;
        if (single) g_pointer_target = 0;
        return PaneRepaint::pane;
    }
    return PaneRepaint::none;
}

PaneRepaint graph_right_double_click(int x, int y) {
    keep_pointer(x, y);
    g_style_just_cycled = 1;
    g_pane_graph_kind = g_pie_source_kind;
    g_bar_style = g_bar_style >= 0 && g_bar_style < 2 ? g_bar_style + 1 : 0;
    if (g_bar_style == 2) {
        g_zoom_from_age = g_zoom_to_age = 0;
        g_year_range_zoomed = 0;
    }
    if (g_graph_year_count < 3) g_bar_style = 0;
    g_line_graph = g_bar_style == 0 ? 1 : 0;
    return PaneRepaint::pane_erased;
}

PaneRepaint graph_key(int key, bool repeat) {
    if (repeat || g_panel_selector != 0 || g_pane_graph_kind == PIE_KIND) return PaneRepaint::none;
    if (key == 'L') {
        if (g_legend_hidden) {
            g_legend_hidden = 0;
            g_legend_on_top = 0;
        } else {
            g_legend_on_top = g_legend_on_top ? 0 : 1;
        }
        return PaneRepaint::pane;
    }
    if (key == 'N' && !g_legend_hidden) {
        g_legend_hidden = 1;
        return PaneRepaint::pane_erased;
    }
    return PaneRepaint::none;
}

int plot_under_pointer(bool summary, int x, int y) {
    PanelGeometry single;
    for (int panel = summary ? 1 : 0; panel <= (summary ? 3 : 0); ++panel) {
        const PanelGeometry* p = plot_geometry(panel, &single);
        if (x > p->plot_left && x < p->plot_left + p->plot_width && y > p->plot_bottom - p->plot_height &&
            y < p->plot_bottom)
            return panel;
    }
    return -1;
}

LeftReleaseRepaints graph_left_release_repaints(bool shift, bool control) {
    // The pane is repainted first for 3-D bars only: a pie slice pulled out by the press is put back before the
    // release, and a repaint would wipe a Control-pulled slice and its read-out, which the screen does not draw.
    LeftReleaseRepaints r{g_bar_style == 2, false};
    if (control) return r;
    r.main_window = g_bar_style != 2;
    if (!shift) {
        if (g_focus_repaint) r.main_window = true;
        g_focus_repaint = 0;
        g_style_just_cycled = 0;
    }
    return r;
}
