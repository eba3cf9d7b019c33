// Where a graph's plot lies in its rectangle and how its value axis is scaled.
#include "planner/graphs/plot_layout.h"

#include "common/drawing/axis_scale.h"
#include "planner/model/graph_state.h"

#include <cmath>

float g_axis_min = 0.0f;
float g_axis_max = 0.0f;
float g_axis_range = 1.0f;
float g_axis_step = 0.1f;
float g_last_axis_range = 1.0f;

DrawRect g_graph_rect = {0, 0, 0, 0};
TextMetrics g_graph_text_metrics = {};
int32_t g_line_height = 16;
int32_t g_char_width = 8;
int32_t g_print_panel = 0;
int32_t g_graph_on_printer = 0;
int32_t g_graph_page_mode = 0;
int32_t g_current_graph_printing = 0;

int32_t g_plot_left = 0;
int32_t g_plot_bottom = 0;
int32_t g_plot_width = 0;
int32_t g_plot_height = 0;
int32_t g_grid_step_height = 0;
int32_t g_year_step = 0;
int32_t g_zero_line_y = 0;

void compute_axis_scale(float* min, float* max, float* step) {
    if (!min || !max || !step) return;
    AxisScale scale = compute_axis_values(*min, *max, g_year_range_zoomed != 0);
    *min = scale.bottom;
    *step = scale.step;
    g_axis_range = scale.range;
    g_last_axis_range = scale.range;
}

void scale_axis_from_max(float* min, float* max, float* step) {
    if (!min || !max || !step) return;
    AxisScale scale = scale_axis_values_from_max(*max);
    *min = scale.bottom;
    *step = scale.step;
    g_axis_range = scale.range;
}

const int32_t g_panel_gap_y = SUMMARY_PANEL_GAP;

DrawRect summary_panel_rect(int panel, int width, int height) {
    const int gap = SUMMARY_PANEL_GAP;
    const int half_w = width - width / 2, half_h = height - height / 2;
    switch (panel) {
    case 1: return {0, 0, half_w - gap, half_h - 18};
    case 2: return {half_w, 0, width - gap, half_h - 18};
    case 3: return {half_w, half_h - gap, width - gap, height - gap};
    default: return {0, half_h - gap, half_w - gap, height - gap};
    }
}

void layout_line_plot(int years, int label_width) {
    if (years < 1) years = 1;
    const DrawRect& r = g_graph_rect;
    const int h = g_line_height, w = g_char_width;
    const bool single = g_panel_selector == 0 && g_print_panel == 0;
    int height;
    if (single) {
        g_plot_bottom = r.bottom - 6 * h;
        height = (r.bottom - r.top) - 8 * h;
    } else {
        g_plot_bottom = r.bottom - 3 * h;
        height = (r.bottom - r.top) - 4 * h;
    }
    if (g_graph_on_printer || g_graph_page_mode) g_plot_bottom -= 4 * h;
    if (height < 0) height = 0;
    g_grid_step_height = height / 10;
    g_plot_height = 10 * g_grid_step_height;

    g_plot_left = r.left + label_width;
    int width = r.right - 2 * w - g_plot_left;
    if (width < 0) width = 0;
    g_year_step = width / years;
    g_plot_width = years * g_year_step;
    g_zero_line_y = plot_y_of_value(0.0f);
}

int plot_y_of_value(float v) {
    if (!(g_axis_range != 0.0f) || !std::isfinite(g_axis_range)) return g_plot_bottom;
    double y = g_plot_bottom - (static_cast<double>(v) - g_axis_min) / g_axis_range * g_plot_height;
    if (!std::isfinite(y)) return g_plot_bottom;
    if (y > 1.0e6) y = 1.0e6;
    if (y < -1.0e6) y = -1.0e6;
    return static_cast<int>(std::trunc(y));
}
