// The axes, grid and labels of the planner's graphs.
#include "planner/graphs/plot_axes.h"

#include "common/drawing/axis_labels.h"
#include "common/drawing/axis_scale.h"
#include "planner/engine/run_ages.h"
#include "planner/graphs/bars_3d.h"
#include "planner/graphs/graph_pointer.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/command_state.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

int32_t g_y_tick_length = 4;
int32_t g_x_tick_length = 4;

namespace {

constexpr Colour BLACK = 0x000000;
constexpr Colour YEAR_LINE_GREY = rgb(0x7D, 0x7D, 0x7D);

// The y labels' width the 3-D labels were laid out for: the axes drawn after them keep the same left edge.
int g_bar_label_width = 0;

int shifted(int v, float d) { return static_cast<int>(std::trunc(v + static_cast<double>(d))); }

// While a grid step is less than a whole dollar (or percent), as on a graph of small values or of none, the
// whole-unit labels would all read the same ("$0" on every line): the labels then keep their cents.
bool labels_keep_cents() { return std::isfinite(g_axis_step) && std::fabs(g_axis_step) < 1.0f; }

// Percent amounts label the axis of lines and flat bars in percent; 3-D bars keep money labels.
bool percent_labels(bool three_d) { return g_percent_mode == 1 && !three_d; }

// The y label of value v; false for a label the axis leaves out (the money label of 0).
bool y_axis_label(float v, bool percent, char* label, std::size_t size) {
    if (!format_axis_label(v, percent, AxisSign::before_symbol, label, size)) return false;
    if (labels_keep_cents()) format_axis_label_text(v, percent, AxisSign::before_symbol, label, size);
    return true;
}

// The widest y label of the current scale, as the plot's left margin.
int measure_label_width(DrawSurface* s, bool three_d) {
    const int b = y_label_stride(g_plot_height > 0 ? g_plot_height : (g_graph_rect.bottom - g_graph_rect.top),
                                 g_line_height);
    int widest = 0;
    for (int d = 0; d <= 10; d += b) {
        char text[AXIS_LABEL_SIZE];
        format_axis_label_text(d * g_axis_step + g_axis_min, percent_labels(three_d), AxisSign::before_symbol, text,
                               sizeof text);
        std::size_t length = std::strlen(text);
        if (length > 0 && !labels_keep_cents()) text[length - 1] = '\0';
        DrawSize e = text_extent(s, text);
        if (e.width > widest) widest = e.width;
    }
    return widest > 0 ? widest : 15;
}

// The value labels up the y axis of the plot laid out, every b-th grid step while eleven do not fit; the last
// one drawn is left in g_axis_max. `percent` writes percent amounts, `offset` moves them further left.
void draw_value_labels(DrawSurface* s, bool percent, int offset) {
    const TextMetrics& m = g_graph_text_metrics;
    const int w = g_char_width;
    const int b = y_label_stride(g_plot_height, g_line_height);
    const int y0 = g_plot_bottom - m.height / 2;
    for (int d = 0; d <= 10; d += b) {
        const float v = d * g_axis_step + g_axis_min;
        char label[AXIS_LABEL_SIZE];
        if (y_axis_label(v, percent, label, sizeof label)) {
            // Right-aligned where a label of k average characters would end: placed by k x w, the wider digits
            // of a proportional font would run the label into the axis.
            draw_text(s, g_plot_left - w / 2 - offset, y0 - d * g_grid_step_height, TextAlign::right_top, label);
        }
        g_axis_max = v;
    }
}

void draw_line_axes(DrawSurface* s, int years, bool grid) {
    const int left = g_plot_left, bottom = g_plot_bottom, width = g_plot_width, height = g_plot_height;
    const int z = g_zero_line_y;
    set_pen(s, PenStyle::solid, 2, BLACK);
    draw_line(s, left, z, left + width, z);
    draw_line(s, left, bottom, left, bottom - height);
    const int t = g_y_tick_length = g_graph_on_printer ? 16 : 4;
    if (!grid) return;
    for (int i = 0; i <= 10; ++i) {
        const int y = bottom - i * g_grid_step_height;
        set_pen(s, PenStyle::solid, 1, BLACK);
        draw_line(s, left, y, left + width, y);
        draw_line(s, left - t / 2, y, left + t, y);
    }
    const int tx = g_x_tick_length = g_graph_on_printer ? 16 : 4;
    if (g_year_step <= 0) return;
    for (int i = 0; i < years; ++i) {
        const int x = left + (i + 1) * g_year_step;
        set_pen(s, PenStyle::solid, 1, YEAR_LINE_GREY);
        draw_line(s, x, bottom, x, bottom - height);
        set_pen(s, PenStyle::solid, 1, BLACK);
        draw_line(s, x, z + tx / 2, x, z - tx);
    }
}


// The stride-th year labels under a line or flat-bar plot of `years` years, each with its black year line.
void draw_year_labels(DrawSurface* s, int years) {
    const int w = g_char_width;
    if (g_year_step <= 0) return;
    const bool panel = g_panel_selector != 0;
    const int per_label = g_show_years ? (panel ? 5 : 4) : 3;
    const int stride = x_label_stride(years, per_label, w, g_plot_width);
    const int y = g_plot_bottom + g_y_tick_length / 2 + 1;
    for (int i = 0; i < years; i += stride) {
        const int x = i * g_year_step + g_plot_left;
        const int age = graph_start_age() + g_first_year_row + i;
        char text[16];
        if (g_show_years) {
            std::snprintf(text, sizeof text, "%4d", age + static_cast<int>(g_birth_year) + g_birthday_ahead);
            draw_text(s, x - 2 * w, y, TextAlign::left_top, text);
        } else {
            std::snprintf(text, sizeof text, "%d", age);
            draw_text(s, x - static_cast<int>(std::strlen(text)) * w / 2, y, TextAlign::left_top, text);
        }
        set_pen(s, PenStyle::solid, 1, BLACK);
        draw_line(s, x, g_plot_bottom, x, g_plot_bottom - g_plot_height);
    }
}


// The 3-D plot's year labels: every s-th year while three characters a label do not fit; years under the plot,
// ages just below the zero line.
void draw_bar_year_labels(DrawSurface* s, int years) {
    const int w = g_char_width > 0 ? g_char_width : 1;
    const int first_age = graph_start_age() + g_first_year_row;
    int m = years, stride = 1;
    while (m > 0 && 3 * m * w > g_plot_width) {
        m /= 2;
        stride += 2;
    }
    for (int i = 0; i < years; i += stride) {
        const int x = i * g_year_step + g_plot_left - w - 1;
        const int age = first_age + i;
        char text[16];
        if (g_show_years) {
            std::snprintf(text, sizeof text, "%4d", age + static_cast<int>(g_birth_year) + g_birthday_ahead);
            draw_text(s, x - 2 * w, g_plot_bottom + (g_graph_on_printer ? 16 : 4) / 2, TextAlign::left_top, text);
        } else {
            std::snprintf(text, sizeof text, "%d", age);
            draw_text(s, x, g_zero_line_y + 3, TextAlign::left_top, text);
        }
    }
}

int shown_years() {
    if (!std::isfinite(g_graph_year_count) || g_graph_year_count < 1.0f) return 1;
    return static_cast<int>(g_graph_year_count);
}

}  // namespace

int graph_start_age() {
    const float a = g_scenario_settings.start_age;
    if (!std::isfinite(a) || a < 0 || a > MAX_AGE) return 0;
    return static_cast<int>(a);
}

namespace {

// The axis range in whole units; a range beyond what 64 bits count, or not a number, has no whole value and
// is held at their limit (or 0).
int64_t whole_axis_range(float range) {
    if (!(range > -9.2e18f)) return range < 0.0f ? INT64_MIN : 0;
    if (!(range < 9.2e18f)) return INT64_MAX;
    return static_cast<int64_t>(range);
}

}  // namespace

void draw_x_axis_for_lines(DrawSurface* s, int n, int no_grid) {
    // The label stride, and so the widest label, depends on the plot's height: lay out once to find it.
    g_plot_height = 0;
    for (int pass = 0; pass < 2; ++pass) layout_line_plot(n, measure_label_width(s, false));
    if (g_panel_selector >= 1 && g_panel_selector <= 3) {
        g_panel_geometry[g_panel_selector - 1] = {g_plot_left,  g_plot_bottom,      g_plot_width,
                                                  g_plot_height, g_grid_step_height, g_year_step};
        g_panel_axis_limits[g_panel_selector - 1][0] = g_axis_min;
        g_panel_axis_limits[g_panel_selector - 1][1] = g_axis_max;
        g_panel_axis_range[g_panel_selector - 1] = whole_axis_range(g_axis_range);
    }
    draw_line_axes(s, n, no_grid == 0);
}

void draw_y_axis_labels(DrawSurface* s) {
    // The current graph printed alone stands its value labels two characters further from the plot.
    const int o = g_current_graph_printing && !g_graph_page_mode ? 2 * g_char_width : 0;
    draw_value_labels(s, percent_labels(false), o);
    draw_year_labels(s, shown_years());
}

void layout_plot_area(DrawSurface* s) {
    const int years = shown_years();
    g_plot_height = 0;
    for (int pass = 0; pass < 2; ++pass) {
        g_bar_label_width = measure_label_width(s, true);
        layout_3d_plot(years, g_bar_label_width, true);
    }
    draw_value_labels(s, false, 0);
    draw_bar_year_labels(s, years);
}

void draw_x_axis_for_bars(DrawSurface* s, int n) {
    layout_3d_plot(n, g_bar_label_width, false);
    const int left = g_plot_left, bottom = g_plot_bottom, width = g_plot_width, height = g_plot_height;
    const int z = g_zero_line_y;
    const float d = static_cast<float>(BAR_DEPTH_FACTOR * g_year_step);
    const Colour wall = g_graph_colours[13];
    set_pen(s, PenStyle::solid, 1, BLACK);
    draw_line(s, left, z, left + width, z);
    draw_line(s, left, bottom, left, bottom - height);
    draw_line(s, shifted(left, d), shifted(bottom, -d), shifted(left, d), shifted(bottom - height, -d));
    const int t = g_y_tick_length = g_graph_on_printer ? 16 : 4;
    for (int i = 0; i <= 10; ++i) {
        const int y = bottom - i * g_grid_step_height;
        set_pen(s, PenStyle::solid, 1, wall);
        draw_line(s, shifted(left, d), shifted(y, -d), shifted(left + width, d), shifted(y, -d));
        set_pen(s, PenStyle::solid, 1, BLACK);
        draw_line(s, left - t / 2, y, left + t, y);
        draw_line(s, left, y, shifted(left, d), shifted(y, -d));
        g_back_wall_top = shifted(y, -d);
    }
    const int tx = g_x_tick_length = g_graph_on_printer ? 16 : 4;
    for (int i = 0; i < n; ++i) {
        const int x = left + (i + 1) * g_year_step;
        set_pen(s, PenStyle::solid, 1, wall);
        draw_line(s, shifted(x, d), shifted(bottom, -d), shifted(x, d), shifted(bottom - height, -d));
        set_pen(s, PenStyle::solid, 1, BLACK);
        draw_line(s, x, z + tx / 2, x, z - tx);
    }
}
