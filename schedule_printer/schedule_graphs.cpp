// The line and bar graphs of the printed schedule.
#include "schedule_printer/schedule_graphs.h"

#include "common/drawing/axis_scale.h"
#include "common/drawing/currency_amount.h"
#include "schedule_printer/schedule_table.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int GRID_STEPS = 10;
constexpr int TICK = 10;
constexpr int SERIES_PEN = 6;
constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour GRID = rgb(192, 192, 192);

AxisScale schedule_axis() {
    const ScheduleTable& t = g_schedule_table;
    float low = 0.0f, high = 0.0f;
    for (int r = 0; r < t.row_count; ++r)
        for (int c = 1; c < t.column_count; ++c) {
            low = std::min(low, t.values[r][c]);
            high = std::max(high, t.values[r][c]);
        }
    return compute_axis_values(low, high, false);
}

int value_y(const AxisScale& a, float v, int y, int height) {
    if (!(a.range > 0.0f)) return y;
    float share = (v - a.bottom) / a.range;
    if (!(share >= 0.0f)) share = 0.0f;
    if (share > 1.0f) share = 1.0f;
    return y - static_cast<int>(share * static_cast<float>(height));
}

// Axes, grid, ticks and labels shared by both graphs; returns the scale.
AxisScale draw_axes(DrawSurface* s, int x, int y, int width, int height, const char* caption) {
    const ScheduleTable& t = g_schedule_table;
    AxisScale a = schedule_axis();
    int C = g_average_char_width, L = g_schedule_line_height;
    set_pen(s, PenStyle::solid, 1, GRID);
    for (int step = 0; step <= GRID_STEPS; ++step) {
        int gy = y - height * step / GRID_STEPS;
        draw_line(s, x, gy, x + width, gy);
        char label[64];
        std::snprintf(label, sizeof label, "%12.2f", static_cast<double>(a.bottom + a.step * step));
        format_currency_amount(label, 0);
        draw_text(s, x - C, gy, TextAlign::right_baseline, label);
    }
    set_pen(s, PenStyle::solid, 1, BLACK);
    draw_line(s, x, y, x, y - height);
    draw_line(s, x, y, x + width, y);
    for (int step = 0; step <= GRID_STEPS; ++step) draw_line(s, x - TICK, y - height * step / GRID_STEPS, x, y - height * step / GRID_STEPS);
    if (t.row_count > 0) {
        int stride = 1;
        for (int rows = t.row_count; width < rows * 3 * C && rows > 1; rows /= 2) stride += 2;
        for (int r = 0; r < t.row_count; ++r) {
            int rx = x + width * r / t.row_count;
            draw_line(s, rx, y, rx, y + TICK);
            if (r % stride) continue;
            char label[32];
            std::snprintf(label, sizeof label, "%d", whole_cell(t.values[r][0]));
            draw_text(s, rx, y + TICK, TextAlign::centre_top, label);
        }
    }
    draw_text(s, x + width / 2, y + L * 12 / 10, TextAlign::centre_top, caption);
    return a;
}

}  // namespace

void draw_schedule_line_graph(DrawSurface* s, int x, int y, int width, int height, const char* caption, int) {
    const ScheduleTable& t = g_schedule_table;
    AxisScale a = draw_axes(s, x, y, width, height, caption);
    if (t.row_count == 0) return;
    std::vector<DrawPoint> points(static_cast<std::size_t>(t.row_count));
    for (int c = 1; c < t.column_count; ++c) {
        for (int r = 0; r < t.row_count; ++r)
            points[static_cast<std::size_t>(r)] = {x + width * r / t.row_count, value_y(a, t.values[r][c], y, height)};
        set_pen(s, PenStyle::solid, SERIES_PEN, schedule_column_colour(c));
        draw_polyline(s, points.data(), t.row_count);
    }
}

void draw_schedule_bar_graph(DrawSurface* s, int x, int y, int width, int height, const char* caption, int) {
    const ScheduleTable& t = g_schedule_table;
    AxisScale a = draw_axes(s, x, y, width, height, caption);
    if (t.row_count == 0) return;
    int zero = value_y(a, 0.0f, y, height);
    for (int r = 0; r < t.row_count; ++r) {
        int left = x + width * r / t.row_count, right = x + width * (r + 1) / t.row_count;
        for (int c = 1; c < t.column_count; ++c) {
            int top = value_y(a, t.values[r][c], y, height);
            fill_rect(s, DrawRect{left, std::min(top, zero), std::max(right, left + 1), std::max(top, zero)},
                      schedule_column_colour(c));
        }
    }
}
