// The graph viewer's plot layout, axes and labels.
#include "plotters/plotter_layout.h"

#include "common/drawing/axis_labels.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour GRID_GREY = rgb(125, 125, 125);
constexpr double DEPTH_FACTOR = 1.3;

// The depth of 3-D bars for a year width.
double depth_of(int year_width) { return DEPTH_FACTOR * year_width; }

int stride_of_labels(const PlotterGeometry& g) { return y_label_stride(g.plot_height, g.line); }

}  // namespace

AxisScale compute_plotter_axis_scale(float minimum, float maximum) {
    return compute_axis_values_by(minimum, maximum, AxisRule{11, true, true});
}

bool plotter_axis_label(float v, char* label, int size, char* full, int full_size) {
    if (full && full_size > 0)
        format_axis_label_text(v, false, AxisSign::before_symbol, full, static_cast<std::size_t>(full_size));
    return format_axis_label(v, false, AxisSign::before_symbol, label, static_cast<std::size_t>(size));
}

int plotter_y_of(const PlotterGeometry& g, float v) {
    if (!std::isfinite(v)) v = 0.0f;
    const double range = g.scale.range > 0.0f ? g.scale.range : 1.0;
    double y = g.plot_bottom - (static_cast<double>(v) - g.scale.bottom) / range * g.plot_height;
    if (y > 1e6) y = 1e6;
    if (y < -1e6) y = -1e6;
    return static_cast<int>(y);
}

int measure_plotter_axis_label_width(DrawSurface* s, const PlotterGeometry& g) {
    const int stride = stride_of_labels(g);
    int widest = 0;
    for (int d = 0; d <= 10; d += stride) {
        // Measured as drawn: the money form without its cents.
        char label[AXIS_LABEL_SIZE];
        if (!plotter_axis_label(g.scale.bottom + static_cast<float>(d) * g.scale.step, label, sizeof label)) continue;
        const int w = text_extent(s, label).width;
        if (w > widest) widest = w;
    }
    return widest > 0 ? widest : 15;
}

PlotterGeometry lay_out_plotter_plot(DrawSurface* s, DrawRect graph, int printer, AxisScale scale, int years) {
    PlotterGeometry g{};
    g.graph = graph;
    const TextMetrics m = text_metrics(s);
    g.text_height = m.height;
    g.line = m.height + m.external_leading;
    if (g.line < 1) g.line = 1;
    g.char_width = m.average_width > 0 ? m.average_width : 1;
    g.printer = printer;
    g.tick = printer ? 16 : 4;
    g.scale = scale;
    g.years = years;
    g.legend_top = graph.top;
    int height = (graph.bottom - graph.top) - 8 * g.line;
    if (height < 0) height = 0;
    g.grid_step = height / 10;
    g.plot_height = 10 * g.grid_step;
    g.plot_bottom = graph.bottom - 6 * g.line;
    g.plot_left = graph.left + measure_plotter_axis_label_width(s, g);
    int width = graph.right - 2 * g.char_width - (g.plot_left - graph.left) - graph.left;
    if (width < 0) width = 0;
    g.year_width = years > 0 ? width / years : 0;
    g.plot_width = years * g.year_width;
    g.zero_y = plotter_y_of(g, 0.0f);
    g.wall_top = g.plot_bottom - g.plot_height;
    return g;
}

void draw_plotter_titles(DrawSurface* s, const PlotterGeometry& g, const char* heading, const char* value_note,
                         const char (*captions)[264], bool pie) {
    const int middle = (g.graph.left + g.graph.right) / 2;
    if (g.printer && !pie && heading && heading[0])
        draw_text(s, middle, g.graph.top, TextAlign::centre_top, heading);
    const char* lines[4] = {value_note ? value_note : "", captions[0], captions[1], captions[2]};
    for (int i = 0; i < 4; ++i) {
        if (!lines[i][0]) continue;
        const int above = 4 - i;   // the note 4 lines above the bottom, the captions 3, 2 and 1
        if (pie)
            draw_text(s, g.graph.left + 8, g.graph.bottom - above * g.line - 10, TextAlign::left_top, lines[i]);
        else
            draw_text(s, middle, g.graph.bottom - above * g.line - 9, TextAlign::centre_top, lines[i]);
    }
}

void draw_plotter_x_axis_for_lines(DrawSurface* s, PlotterGeometry& g) {
    g.plot_bottom = g.graph.bottom - 6 * g.line;
    g.zero_y = plotter_y_of(g, 0.0f);
    const int left = g.plot_left, bottom = g.plot_bottom, right = left + g.plot_width;
    const int t = g.tick;
    set_pen(s, PenStyle::solid, 1, GRID_GREY);
    for (int i = 0; i <= 10; ++i) {
        const int y = bottom - i * g.grid_step;
        draw_line(s, left, y, right, y);
    }
    for (int i = 0; i < g.years; ++i) {
        const int x = left + (i + 1) * g.year_width;
        draw_line(s, x, bottom, x, bottom - g.plot_height);
    }
    set_pen(s, PenStyle::solid, 1, BLACK);
    for (int i = 0; i <= 10; ++i) {
        const int y = bottom - i * g.grid_step;
        draw_line(s, left - t / 2, y, left + t, y);
    }
    for (int i = 0; i < g.years; ++i) {
        const int x = left + (i + 1) * g.year_width;
        draw_line(s, x, g.zero_y + t / 2, x, g.zero_y - t);
    }
    set_pen(s, PenStyle::solid, 2, BLACK);
    draw_line(s, left, g.zero_y, right, g.zero_y);
    draw_line(s, left, bottom, left, bottom - g.plot_height);
    g.wall_top = bottom - g.plot_height;
}

int fit_plotter_axis_grid(PlotterGeometry& g) {
    const int room = g.graph.right - 2 * g.char_width;
    int margin = 0;
    for (int attempt = 0; attempt < 40; ++attempt) {
        int width = room - g.plot_left - margin;
        if (width < 0) width = 0;
        g.year_width = g.years > 0 ? width / g.years : 0;
        g.plot_width = g.years * g.year_width;
        if (room > depth_of(g.year_width) + g.plot_left + g.plot_width) return margin;
        margin += g.char_width;
    }
    return margin;
}

void draw_plotter_x_axis_for_bars(DrawSurface* s, PlotterGeometry& g) {
    // The narrowing for the depth comes off the height too, so that the back wall stays inside the graph.
    const int margin = fit_plotter_axis_grid(g);
    int height = (g.graph.bottom - g.graph.top) - 8 * g.line - margin;
    if (height < 0) height = 0;
    g.grid_step = height / 10;
    g.plot_height = 10 * g.grid_step;
    g.plot_bottom = g.graph.bottom - 5 * g.line;
    g.zero_y = plotter_y_of(g, 0.0f);
    const int left = g.plot_left, bottom = g.plot_bottom, right = left + g.plot_width;
    const double d = depth_of(g.year_width);
    const int t = g.tick;
    auto back = [d](int v) { return static_cast<int>(v + d); };
    auto up = [d](int v) { return static_cast<int>(v - d); };
    set_pen(s, PenStyle::solid, 2, BLACK);
    draw_line(s, left, g.zero_y, right, g.zero_y);
    draw_line(s, left, bottom, left, bottom - g.plot_height);
    set_pen(s, PenStyle::solid, 1, BLACK);
    draw_line(s, back(left), up(bottom), back(left), up(bottom - g.plot_height));
    for (int i = 0; i <= 10; ++i) {
        const int y = bottom - i * g.grid_step;
        set_pen(s, PenStyle::solid, 1, GRID_GREY);
        draw_line(s, back(left), up(y), back(right), up(y));
        set_pen(s, PenStyle::solid, 1, BLACK);
        draw_line(s, left - t / 2, y, left + t, y);
        draw_line(s, left, y, back(left), up(y));
        g.wall_top = up(y);
    }
    for (int i = 0; i < g.years; ++i) {
        const int x = left + (i + 1) * g.year_width;
        set_pen(s, PenStyle::solid, 1, GRID_GREY);
        draw_line(s, back(x), up(bottom), back(x), up(bottom - g.plot_height));
        set_pen(s, PenStyle::solid, 1, BLACK);
        draw_line(s, x, g.zero_y + t / 2, x, g.zero_y - t);
    }
}

void draw_plotter_axis_labels(DrawSurface* s, const PlotterGeometry& g, const int* ages, int year_mode,
                              int birth_year, int birthday_ahead) {
    const int c = g.char_width;
    const int stride = stride_of_labels(g);
    for (int d = 0; d <= 10; d += stride) {
        char label[AXIS_LABEL_SIZE];
        if (!plotter_axis_label(g.scale.bottom + static_cast<float>(d) * g.scale.step, label, sizeof label)) continue;
        draw_text(s, g.plot_left - c / 2, g.plot_bottom - d * g.grid_step - g.text_height / 2, TextAlign::right_top,
                  label);
    }
    if (g.years <= 0) return;
    int step = 1;
    for (int m = g.years; m > 0 && static_cast<long long>(g.plot_width) < static_cast<long long>(m) * (c + 1) * 3;
         m /= 2)
        step += 2;
    const int y = g.plot_bottom + g.tick / 2 + 1;
    set_pen(s, PenStyle::solid, 1, BLACK);
    for (int r = 0; r < g.years; r += step) {
        const int x = plotter_x_of(g, r);
        const int age = ages[r];
        char label[16];
        int shift;
        if (year_mode) {
            std::snprintf(label, sizeof label, "%4d", age + birth_year + birthday_ahead);
            shift = c;
        } else {
            std::snprintf(label, sizeof label, age < 10 ? "%1d" : age < 100 ? "%2d" : "%3d", age);
            shift = age < 10 ? c / 2 : age < 100 ? c : 3 * c / 2;
        }
        draw_text(s, x - shift, y, TextAlign::left_top, label);
    }
    draw_line(s, g.plot_left, g.plot_bottom, g.plot_left + g.plot_width, g.plot_bottom);
    for (int r = 0; r < g.years; r += step) {
        const int x = plotter_x_of(g, r);
        draw_line(s, x, g.plot_bottom, x, g.zero_y);
    }
}
