// Graphs drawn as 3-D bars.
#include "planner/graphs/bars_3d.h"

#include "common/drawing/gradient_fill.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/command_state.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_tables.h"

#include <cmath>

int32_t g_back_wall_top = 0;

namespace {

constexpr Colour BLACK = 0x000000;
constexpr Colour WHITE = 0xFFFFFF;
constexpr int MARGIN_TRIES = 40;

bool on_paper() { return g_graph_on_printer || g_graph_page_mode; }
bool single() { return g_panel_selector == 0 && g_print_panel == 0; }

}  // namespace

int fit_axis_grid(int years, int label_width) {
    if (!single()) return 0;
    if (years < 1) years = 1;
    g_plot_left = g_graph_rect.left + label_width;
    const int room = g_graph_rect.right - 2 * g_char_width;
    int margin = 0;
    for (int i = 0; i < MARGIN_TRIES; ++i) {
        g_plot_width = room - g_plot_left - margin;
        g_year_step = g_plot_width > 0 ? g_plot_width / years : 0;
        g_plot_width = years * g_year_step;
        if (room > g_year_step * BAR_DEPTH_FACTOR + g_plot_left + g_plot_width) return margin;
        margin += g_char_width;
    }
    return margin;
}

void layout_3d_plot(int years, int label_width, bool for_labels) {
    if (years < 1) years = 1;
    const DrawRect& r = g_graph_rect;
    const int h = g_line_height, w = g_char_width;
    const int mg = fit_axis_grid(years, label_width);
    int height;
    if (single() && on_paper()) {
        g_plot_bottom = r.bottom;
        height = std::abs(r.bottom - r.top) - 5 * h;
    } else if (single()) {
        g_plot_bottom = r.bottom - 6 * h;
        height = (r.bottom - r.top) - (for_labels ? 9 : 8) * h - mg;
    } else {
        g_plot_bottom = r.bottom - 3 * h;
        height = (r.bottom - r.top) - 5 * h - mg;
    }
    if (on_paper()) g_plot_bottom -= 6 * h;
    if (height < 0) height = 0;
    g_grid_step_height = height / 10;
    g_plot_height = 10 * g_grid_step_height;

    g_plot_left = r.left + label_width;
    int width = r.right - 2 * w - g_plot_left - mg;
    if (width < 0) width = 0;
    g_year_step = width / years;
    g_plot_width = years * g_year_step;
    // A Summary panel of few years gives one year step of its width and height to the bars' depth.
    if (years < 20 && g_panel_selector > 0) {
        width = g_plot_width - g_year_step;
        g_year_step = width > 0 ? width / years : 0;
        g_plot_width = years * g_year_step;
        height = g_plot_height - g_year_step;
        if (height < 0) height = 0;
        g_grid_step_height = height / 10;
        g_plot_height = 10 * g_grid_step_height;
    }
    g_zero_line_y = plot_y_of_value(0.0f);
}

BarStagger bar_stagger(int j, int count, int step) {
    if (count < 1) return {0.0f, 0.0f};
    const float depth = static_cast<float>(BAR_DEPTH_FACTOR / count * step);
    return {static_cast<float>((count - j - 1) * static_cast<double>(BAR_DEPTH_FACTOR) / count * step), depth};
}

void draw_3d_bar_year(DrawSurface* s, int x, const float* values, const Colour* colours, const int* order, int count,
                      bool split_top) {
    const int step = g_year_step, z = g_zero_line_y;
    auto at = [](double v) { return static_cast<int>(std::trunc(v)); };
    for (int j = 0; j < count; ++j) {
        const int k = order[j];
        const BarStagger b = bar_stagger(j, count, step);
        const double dx = b.offset, dy = b.offset, d = b.depth;
        const int y = plot_y_of_value(values[k]);
        const int t = z >= y ? y : z;
        const DrawPoint front[] = {{at(x + dx), at(y - dy)}, {at(x + step + dx), at(y - dy)},
                                   {at(x + step + dx), at(z - dy)}, {at(x + dx), at(z - dy)}};
        const DrawPoint side[] = {{at(x + step + dx), at(y - dy)}, {at(x + step + dx + d), at(y - dy - d)},
                                  {at(x + step + dx + d), at(z - dy - d)}, {at(x + step + dx), at(z - dy)}};
        const DrawPoint top[] = {{at(x + dx), at(t - dy)}, {at(x + step + dx), at(t - dy)},
                                 {at(x + step + dx + d), at(t - dy - d)}, {at(x + dx + d), at(t - dy - d)},
                                 {at(x + dx), at(t - dy)}};
        const Colour c = colours[k];
        if (g_gradient_fill) {
            fill_region_gradient(s, front, 4, WHITE, c, RegionRamp::split);
            fill_region_gradient(s, side, 4, c, c, RegionRamp::full);
            fill_region_gradient(s, top, 5, WHITE, c,
                                 split_top || values[k] < 0 ? RegionRamp::split : RegionRamp::full);
        } else {
            set_pen(s, PenStyle::solid, 1, BLACK);
            set_solid_brush(s, c);
            draw_polygon(s, front, 4);
            draw_polygon(s, side, 4);
            draw_polygon(s, top, 5);
        }
    }
}
