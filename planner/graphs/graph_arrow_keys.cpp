// The cursor keys of the Summary view.
#include "planner/graphs/graph_arrow_keys.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/graphs/graph_pointer.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_state.h"

#include <cmath>

namespace {

// The whole age of a row, -1 for a row outside the run.
int age_of_row(int row) {
    if (!is_year_row(row) || row > g_year_row) return -1;
    const float a = g_year_summary[row].age;
    return std::isfinite(a) && a >= 0 && a < 1000 ? static_cast<int>(a) : -1;
}

int whole(float a) { return std::isfinite(a) && a > 0 && a < 1000 ? static_cast<int>(a) : 0; }

}  // namespace

PointerMove graph_arrow_key(int key, bool repeat, bool summary, int pane_width, int pane_height) {
    PointerMove move{false, g_mouse_x, g_mouse_y};
    if (repeat || key < KEY_LEFT || key > KEY_DOWN) return move;
    const int panel = g_active_panel;
    if (panel < 1 || panel > 3) {
        g_active_panel = 0;
        return move;
    }
    // The panel the pointer was last over stays chosen while the keys do nothing here.
    if (!summary || g_pane_graph_kind == 6 || !point_in_plot(g_panel_geometry[panel - 1], g_mouse_x, g_mouse_y))
        return move;
    const PanelGeometry& p = g_panel_geometry[panel - 1];
    if (key == KEY_RIGHT || key == KEY_LEFT) {
        const bool right = key == KEY_RIGHT;
        pick_cursor_year(panel, right ? 2 : 1);
        const int age = age_of_row(g_cursor_year_row);
        const bool fits =
            right ? g_mouse_x < (static_cast<int>(g_graph_year_count) - 1) * p.year_step + p.plot_left && age > 0 &&
                        age <= whole(g_scenario_settings.end_age)
                  : g_mouse_x > p.plot_left && g_cursor_year_row >= 0 && age >= whole(g_scenario_settings.start_age);
        if (!fits) {
            g_cursor_year_row += right ? -1 : 1;
            return move;
        }
        move.x = g_mouse_x + (right ? p.year_step : -p.year_step);
    } else {
        static const int down[] = {2, 3, 1}, up[] = {3, 1, 2};
        const int target = key == KEY_DOWN ? down[panel - 1] : up[panel - 1];
        const PanelGeometry& t = g_panel_geometry[target - 1];
        const double f = static_cast<double>(g_mouse_x - p.plot_left) / p.year_step;
        int x = static_cast<int>(t.plot_left + t.year_step * f);
        if (x < t.plot_left + 5) x = t.plot_left + 5;
        const DrawRect third = summary_panel_rect(3, pane_width, pane_height);
        const int h = third.bottom - third.top;
        move.x = x;
        if (target == 3)
            move.y = g_mouse_y + h + 2 * g_panel_gap_y;
        else if (panel == 3)
            move.y = g_mouse_y - h - 2 * g_panel_gap_y;
        g_active_panel = target;
    }
    move.moved = true;
    g_mouse_x = move.x;
    g_mouse_y = move.y;
    return move;
}
