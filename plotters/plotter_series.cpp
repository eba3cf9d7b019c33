// The graph viewer's series painters.
#include "plotters/plotter_series.h"

#include "common/drawing/gradient_fill.h"

#include <cmath>

namespace {

constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour WHITE = rgb(255, 255, 255);
constexpr int SERIES_MOST = 64;

float value_of(const PlotterSeriesValues& v, int k, int row) {
    const float x = v.values[k * v.stride + row];
    return std::isfinite(x) ? x : 0.0f;
}

// The order of the year's values by size, largest first; equal sizes keep their series order.
int sorted_year(const PlotterSeriesValues& v, int row, float (&values)[SERIES_MOST], int (&order)[SERIES_MOST]) {
    const int n = v.count < SERIES_MOST ? v.count : SERIES_MOST;
    for (int k = 0; k < n; ++k) {
        values[k] = value_of(v, k, row);
        order[k] = k;
    }
    for (int pass = 0; pass + 1 < n; ++pass)
        for (int i = 0; i + 1 < n; ++i)
            if (std::fabs(values[order[i + 1]]) > std::fabs(values[order[i]])) {
                const int t = order[i];
                order[i] = order[i + 1];
                order[i + 1] = t;
            }
    return n;
}

void fill_face(DrawSurface* s, const DrawPoint* points, int count, Colour colour, int gradient, Colour from,
               RegionRamp ramp) {
    if (gradient) {
        fill_region_gradient(s, points, count, from, colour, ramp);
        return;
    }
    set_pen(s, PenStyle::solid, 1, BLACK);
    set_solid_brush(s, colour);
    draw_polygon(s, points, count);
}

}  // namespace

int plotter_category_pen_width(int level, int screen, int preview) {
    if (screen) return level + 2;
    return preview ? 2 * level + 4 : 10 * level + 8;
}

int plotter_account_pen_width(int screen, int preview) { return screen || preview ? 2 : 4; }

void draw_plotter_series_line(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v, int k,
                              int width) {
    if (g.years <= 0 || k < 0 || k >= v.count) return;
    set_pen(s, PenStyle::solid, width, v.colours[k]);
    int previous_y = 0;
    for (int r = 0; r < g.years; ++r) {
        const float value = value_of(v, k, r);
        const int x = plotter_x_of(g, r), y = plotter_y_of(g, value);
        if (r == 0 || (value == 0.0f && value_of(v, k, r - 1) == 0.0f) || (y == g.zero_y && previous_y == g.zero_y))
            move_to(s, x, y);
        else
            line_to(s, x, y);
        previous_y = y;
    }
}

void draw_plotter_flat_bars(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v,
                            int gradient_fill) {
    float values[SERIES_MOST];
    int order[SERIES_MOST];
    for (int r = 0; r < g.years; ++r) {
        const int n = sorted_year(v, r, values, order);
        const int x = plotter_x_of(g, r);
        for (int j = 0; j < n; ++j) {
            const int k = order[j];
            const int y = plotter_y_of(g, values[k]);
            const DrawRect bar{x, y < g.zero_y ? y : g.zero_y, x + g.year_width, y < g.zero_y ? g.zero_y : y};
            if (gradient_fill) {
                fill_split_gradient(s, bar, WHITE, v.colours[k], false);
                continue;
            }
            set_pen(s, PenStyle::solid, 1, BLACK);
            set_solid_brush(s, v.colours[k]);
            draw_rectangle(s, bar);
        }
    }
}

void draw_plotter_3d_bars(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v, int gradient_fill,
                          bool category) {
    float values[SERIES_MOST];
    int order[SERIES_MOST];
    const double step = g.year_width;
    for (int r = 0; r < g.years; ++r) {
        const int m = sorted_year(v, r, values, order);
        const double x = plotter_x_of(g, r), z = g.zero_y;
        for (int j = 0; j < m; ++j) {
            const int k = order[j];
            const double y = plotter_y_of(g, values[k]);
            const double offset = static_cast<float>((m - j - 1) * 1.3 / m * step);
            const double d = static_cast<float>(1.3 / m * step);
            auto P = [](double px, double py) { return DrawPoint{static_cast<int>(px), static_cast<int>(py)}; };
            const DrawPoint front[] = {P(x + offset, y - offset), P(x + step + offset, y - offset),
                                       P(x + step + offset, z - offset), P(x + offset, z - offset)};
            const DrawPoint side[] = {P(x + step + offset, y - offset), P(x + step + offset + d, y - offset - d),
                                      P(x + step + offset + d, z - offset - d), P(x + step + offset, z - offset)};
            const double t = z >= y ? y : z;
            const DrawPoint top[] = {P(x + offset, t - offset), P(x + step + offset, t - offset),
                                     P(x + step + offset + d, t - offset - d), P(x + offset + d, t - offset - d),
                                     P(x + offset, t - offset)};
            const Colour colour = v.colours[k];
            fill_face(s, front, 4, colour, gradient_fill, WHITE, RegionRamp::split);
            fill_face(s, side, 4, colour, gradient_fill, colour, RegionRamp::full);
            if (category && gradient_fill && values[k] >= 0.0f)
                fill_region_gradient(s, top, 5, colour, WHITE, RegionRamp::full);
            else
                fill_face(s, top, 5, colour, gradient_fill, WHITE, RegionRamp::split);
        }
    }
}
