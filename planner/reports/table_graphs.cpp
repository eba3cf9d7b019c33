// The table graphs of printed pages. Both share one frame: the value range of the table (always holding 0),
// the axes with their ticks, the grid, the x labels from column 0 and eleven value labels.
#include "planner/reports/table_graphs.h"

#include "common/drawing/axis_scale.h"
#include "common/drawing/currency_amount.h"
#include "planner/model/amount_cell.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int GRAPH_COLOURS = 16;

bool screen_preview() { return g_preview_open && !g_rpreview; }

float value_at(int column, int row) { return g_report_values[column * REPORT_TABLE_ROWS + row]; }

Colour series_colour(int column) { return g_graph_colours[((column % GRAPH_COLOURS) + GRAPH_COLOURS) % GRAPH_COLOURS]; }

struct Frame {
    int x, y, w, h;
    int r;        // rows
    int columns;  // the table's columns
    int series;   // value columns drawn
    int tick;
    int usable;  // h' = (h / 10) x 10
    int q;       // one grid step
    int s;       // one row slot
    int c;
    int l;
    float bottom;
    float range;
    float step;
    int base;  // the zero line
    int widest_label;
};

bool make_frame(int x, int y, int w, int h, Frame& f) {
    f = Frame{};
    f.r = std::clamp<int>(g_report_row_count, 0, REPORT_TABLE_ROWS);
    f.columns = std::clamp<int>(g_report_column_count, 0, REPORT_TABLE_COLUMNS);
    if (f.r <= 0 || w <= 0 || h <= 0) return false;
    f.x = x;
    f.y = y;
    f.w = w;
    f.h = h;
    f.tick = screen_preview() ? 5 : 10;
    f.usable = (h / 10) * 10;
    f.q = h / 10;
    f.s = w / f.r;
    f.c = std::max<int>(g_page_char_width, 1);
    f.l = g_page_line_height;
    f.series = g_current_report_id == REPORT_ACCOUNT_IN_OUT ? std::min(1, f.columns - 1) : f.columns - 1;
    if (f.series < 0) f.series = 0;
    float min = 0.0f, max = 0.0f;
    for (int col = 1; col < f.columns; ++col)
        for (int row = 0; row < f.r; ++row) {
            float v = value_at(col, row);
            if (!std::isfinite(v)) continue;
            min = std::min(min, v);
            max = std::max(max, v);
        }
    AxisScale scale = compute_axis_values(min, max, false);
    f.bottom = scale.bottom;
    f.range = scale.range > 0.0f ? scale.range : 1.0f;
    f.step = scale.step;
    f.base = y + static_cast<int>(f.bottom / f.range * f.usable);
    g_graph_end_column = f.columns;
    return true;
}

int point_y(const Frame& f, float value) {
    float offset = static_cast<float>(f.usable) * value / f.range;
    return f.base - static_cast<int>(offset);
}

void draw_frame(DrawSurface* surface, Frame& f, const char* title, bool line_graph) {
    save_draw_state(surface);
    set_pen(surface, PenStyle::solid, 1, rgb(0, 0, 0));
    draw_line(surface, f.x, f.y, f.x, f.y - f.usable);
    for (int i = 0; i < f.r; ++i) draw_line(surface, f.x + i * f.s, f.y, f.x + i * f.s, f.y + f.tick);
    for (int i = 0; i <= 10; ++i) draw_line(surface, f.x - f.tick, f.y - i * f.q, f.x, f.y - i * f.q);
    for (int i = 0; i <= 10; ++i)
        for (int k = 0; k < f.r; ++k)
            draw_line(surface, f.x + k * f.s, f.y - i * f.q, f.x + (k + 1) * f.s, f.y - i * f.q);
    for (int i = 1; i <= f.r; ++i) draw_line(surface, f.x + i * f.s, f.y, f.x + i * f.s, f.y - f.usable);
    restore_draw_state(surface);

    int a = 1;
    int chars = g_show_years ? 4 : 3;
    a = table_graph_label_stride(f.r, chars, f.c, f.w);
    for (int i = 0; i < f.r; i += a) {
        char label[24];
        std::snprintf(label, sizeof label, "%d", static_cast<int>(value_at(0, i)));
        int lx = line_graph ? f.x - f.c / 2 - f.c / 3 + i * f.s : f.x + i * f.s;
        if (g_show_years) lx -= 2 * f.c;
        draw_text(surface, lx, f.y + f.tick, TextAlign::left_top, label);
    }
    if (title) {
        int tx = f.x + f.w / 2 - (static_cast<int>(std::strlen(title)) * f.c) / 2;
        draw_text(surface, tx, static_cast<int>(f.y + 1.2 * f.l), TextAlign::left_top, title);
    }
    float v = f.bottom;
    for (int i = 0; i <= 10; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%12.2f", v);
        if (g_percent_mode) {
            format_amount_cell(text, sizeof text);
        } else {
            format_currency_amount(text, sizeof text, 0);
            std::size_t n = std::strlen(text);
            if (n > 3) text[n - 3] = '\0';
        }
        int width = text_extent(surface, text).width;
        f.widest_label = std::max(f.widest_label, width);
        draw_text(surface, f.x - width - f.c, f.y - f.l / 2 - i * f.q, TextAlign::left_top, text);
        v += f.step;
    }
}

void legend_box(DrawSurface* surface, int left, int top, int c, int l, int column) {
    save_draw_state(surface);
    set_pen(surface, PenStyle::solid, 1, rgb(0, 0, 0));
    set_solid_brush(surface, series_colour(column));
    draw_rectangle(surface, DrawRect{left, top, left + c, top + l});
    restore_draw_state(surface);
    draw_text(surface, left + c + 2, top, TextAlign::left_top, g_report_column_names[column]);
}

}  // namespace

int table_graph_label_stride(int r, int chars, int c, int w) {
    int n = r;
    int a = 1;
    while (n > 0 && chars * n * c > w) {
        n /= 2;
        a += 2;
    }
    return a;
}

void table_graph_legend_places(int n, int* out_column, int* out_line) {
    for (int t = 0; t < n; ++t) {
        out_column[t] = t / 4;
        out_line[t] = t % 4;
    }
}

void draw_report_bar_graph(DrawSurface* surface, int x, int y, int w, int h, const char* title, int legend) {
    if (!surface) return;
    Frame f;
    if (!make_frame(x, y, w, h, f)) return;
    draw_frame(surface, f, title, false);
    std::vector<std::pair<float, int>> bars;
    for (int k = 0; k < f.r; ++k) {
        bars.clear();
        for (int col = 1; col <= f.series; ++col) bars.emplace_back(value_at(col, k), col);
        // Largest first, equal values in column order: the taller bar stays behind the shorter ones.
        std::stable_sort(bars.begin(), bars.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::size_t shown = g_current_report_id == REPORT_ACCOUNT_IN_OUT ? std::min<std::size_t>(1, bars.size())
                                                                          : bars.size();
        for (std::size_t b = 0; b < shown; ++b) {
            save_draw_state(surface);
            set_solid_brush(surface, series_colour(bars[b].second));
            int top = point_y(f, std::isfinite(bars[b].first) ? bars[b].first : 0.0f);
            DrawRect bar{f.x + k * f.s, std::min(top, f.base), f.x + k * f.s + f.s, std::max(top, f.base)};
            draw_rectangle(surface, bar);
            restore_draw_state(surface);
        }
    }
    if (legend) {
        int left = f.x + f.w + f.c;
        int top = f.y - f.usable;
        for (int t = 0; t < f.series; ++t) legend_box(surface, left, top + t * f.l, f.c, f.l, t + 1);
    }
}

void draw_report_line_graph(DrawSurface* surface, int x, int y, int w, int h, const char* title, int legend) {
    if (!surface) return;
    Frame f;
    if (!make_frame(x, y, w, h, f)) return;
    draw_frame(surface, f, title, true);
    int width = g_scenario_options.graph_line_width + (screen_preview() ? 0 : g_preferences.printer_line_width_offset);
    int widest = f.widest_label;
    int column_left = legend == TABLE_LEGEND_BELOW ? f.x - f.widest_label * 2 / 3 : f.x + f.w + f.c;
    int top = legend == TABLE_LEGEND_BELOW ? f.y + 3 * f.l : f.y - f.usable;
    int t = 0;
    for (int i = 0; i < f.series; ++i) {
        int column = i + 1;
        save_draw_state(surface);
        set_pen(surface, PenStyle::solid, std::max(width, 1), series_colour(column));
        std::vector<DrawPoint> points;
        for (int j = 0; j < f.r; ++j) {
            float v = value_at(column, j);
            points.push_back(DrawPoint{f.x + j * f.s, point_y(f, std::isfinite(v) ? v : 0.0f)});
        }
        if (points.size() > 1) draw_polyline(surface, points.data(), static_cast<int>(points.size()));
        restore_draw_state(surface);
        if (legend == TABLE_LEGEND_NONE) continue;
        legend_box(surface, column_left, top + t * f.l, f.c, f.l, column);
        trim_field_text(g_report_column_names[column]);
        widest = std::max(widest, text_extent(surface, g_report_column_names[column]).width);
        ++t;
        if (legend == TABLE_LEGEND_BELOW && t == 4) {
            column_left += 5 * f.c + widest;
            t = 0;
            widest = 0;
        }
    }
}
