// The return-data plotter's graph.
#include "plotters/return_painter.h"

#include "common/drawing/axis_scale.h"
#include "common/drawing/currency_amount.h"
#include "plotters/plotter_frame.h"
#include "common/helpers/field_trim.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The whole part of v, cut toward zero, as digits ("-" before a negative one). Printed from a double, never through
// an integer type, so every float has its text (3e38 has 39 digits).
void whole_digits(double v, char* text, std::size_t size) {
    if (!std::isfinite(v)) v = 0.0;
    v = std::trunc(v);
    if (v == 0.0) v = 0.0;   // no "-0"
    std::snprintf(text, size, "%.0f", v);
}

// "-1234.56" as "-1,234.56": a comma before every three digits of the whole part.
void group_whole_part(const char* number, char* text, std::size_t size) {
    const char* digits = number[0] == '-' ? number + 1 : number;
    const char* point = std::strchr(digits, '.');
    const int whole = static_cast<int>(point ? point - digits : std::strlen(digits));
    char grouped[80];
    int n = 0;
    if (digits != number) grouped[n++] = '-';
    for (int i = 0; i < whole && n < 76; ++i) {
        if (i > 0 && (whole - i) % 3 == 0) grouped[n++] = ',';
        grouped[n++] = digits[i];
    }
    grouped[n] = '\0';
    std::snprintf(text, size, "%s%s", grouped, point ? point : "");
}

}  // namespace

void goal_label(float goal, char* text, std::size_t size) {
    char amount[80];
    whole_digits(goal, amount, sizeof amount);
    format_currency_label(amount, sizeof amount, 0);
    std::snprintf(text, size, "Goal = %s", amount);
}

void format_return_plotter_money(float value, int other_data, char* text, std::size_t size) {
    char digits[64];
    if (other_data) {
        whole_digits(value, digits, sizeof digits);   // the cents cut off
        std::snprintf(text, size, "%s", digits);
        format_currency_label(text, size, 0);
    } else {
        // A percent keeps its two decimals; a value that rounds to nothing shows no "-".
        const double v = std::isfinite(value) ? static_cast<double>(value) : 0.0;
        std::snprintf(digits, sizeof digits, "%.2f", v);
        if (digits[0] == '-' && std::strpbrk(digits, "123456789") == nullptr)
            std::memmove(digits, digits + 1, std::strlen(digits));
        char grouped[80];
        group_whole_part(digits, grouped, sizeof grouped);
        std::snprintf(text, size, "%s%% ", grouped);
    }
}

namespace {

constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour GRID_GREY = rgb(125, 125, 125);

// The drawing state of one graph.
struct ReturnPlot {
    DrawRect graph;
    int line, text_height, c, tick;
    AxisScale scale;
    int x0, bottom, height, width, rows;
    double year_width;
    int tenth;        // other data: a tenth of the plot width, whole
    int right_end;    // where the zero line and the grid lines end
    int other_data;
};

int y_of(const ReturnPlot& p, float v) {
    // Held far inside an int: a goal far above the axis still draws (off the plot) without overflow.
    const double share = p.scale.range > 0.0f ? (static_cast<double>(v) - p.scale.bottom) / p.scale.range : 0.0;
    double y = p.bottom - std::round(share * p.height);
    if (y > 1e6) y = 1e6;
    if (y < -1e6) y = -1e6;
    return static_cast<int>(y);
}

int x_of(const ReturnPlot& p, double rows) { return p.x0 + static_cast<int>(rows * p.year_width); }

// Every stride-th of the eleven grid lines has a label, as many as the plot's height holds.
int label_stride(const ReturnPlot& p) { return y_label_stride(p.height, p.line); }

float grid_value(const ReturnPlot& p, int i) { return p.scale.bottom + p.scale.step * static_cast<float>(i); }

// The widest y label as drawn, plus a character width; 15 when that is nothing.
int measure_return_label_width(DrawSurface* s, const ReturnPlot& p) {
    int widest = 0;
    for (int i = 0; i <= 10; i += label_stride(p)) {
        char label[80];
        format_return_plotter_money(grid_value(p, i), p.other_data, label, sizeof label);
        const int w = text_extent(s, label).width;
        if (w > widest) widest = w;
    }
    return widest + p.c > 0 ? widest + p.c : 15;
}

void draw_return_x_axis(DrawSurface* s, const ReturnPlot& p) {
    const int top = p.bottom - p.height, zero = y_of(p, 0.0f);
    set_pen(s, PenStyle::solid, 1, BLACK);
    for (int i = 0; i <= 10; ++i) {
        const int y = p.bottom - i * p.height / 10;
        draw_line(s, p.x0 - p.tick, y, p.right_end, y);
    }
    set_pen(s, PenStyle::solid, 1, GRID_GREY);
    const int first = p.other_data ? 0 : 1, last = p.other_data ? 10 : p.rows;
    for (int k = first; k <= last; ++k) {
        const int x = p.other_data ? p.x0 + k * p.tenth : x_of(p, k);
        draw_line(s, x, top, x, p.bottom);
        draw_line(s, x, zero + p.tick / 2, x, zero - p.tick);
    }
    set_pen(s, PenStyle::solid, 2, BLACK);
    draw_line(s, p.x0, zero, p.right_end, zero);
    draw_line(s, p.x0, top, p.x0, p.bottom);
}

// The year of row g as labelled: the whole number below 1000, else the last two digits of "%4d".
void year_label(long long year, char* text, std::size_t size) {
    if (year < 1000) {
        std::snprintf(text, size, "%lld", year);
        return;
    }
    char four[32];
    std::snprintf(four, sizeof four, "%4lld", year);
    std::snprintf(text, size, "%s", four + std::strlen(four) - 2);
}

void draw_return_axis_labels(DrawSurface* s, const ReturnPlot& p, const ReturnData& d) {
    const int c = p.c;
    for (int i = 0; i <= 10; i += label_stride(p)) {
        char label[80];
        format_return_plotter_money(grid_value(p, i), p.other_data, label, sizeof label);
        draw_text(s, p.x0 - c, p.bottom - i * p.height / 10 - p.text_height / 2, TextAlign::right_top, label);
    }
    const int y = p.bottom + p.tick;
    if (p.other_data) {
        for (int i = 0; i <= 10; ++i) {
            char label[8];
            std::snprintf(label, sizeof label, i == 0 ? "%2d%%" : "%3d%%", 10 * i);
            draw_text(s, p.x0 - 2 * c - (i == 10 ? c : 0) + i * p.tenth, y, TextAlign::left_top, label);
        }
        return;
    }
    int step = 1;
    for (int m = p.rows; m > 0 && static_cast<long long>(p.width) < static_cast<long long>(m) * c * 3; m /= 2)
        step += 2;
    for (int g = 0; g < p.rows; g += step) {
        char label[32];
        year_label(static_cast<long long>(d.first_year) + g, label, sizeof label);
        draw_text(s, x_of(p, g) - c, y, TextAlign::left_top, label);
    }
    set_pen(s, PenStyle::solid, 1, BLACK);
    for (int g = 0; g < p.rows; g += step) draw_line(s, x_of(p, g), p.bottom, x_of(p, g), p.bottom - p.height);
}

// The legend at the graph's top right: a line per series on an opaque background of blanks, its colour box and
// label, in the shadowed frame.
void draw_return_legend(DrawSurface* s, const ReturnPlot& p, const ReturnLook& look, const char* const* labels,
                        int count) {
    if (count <= 0) return;
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const int w = text_extent(s, labels[i][0] ? labels[i] : " ").width;
        if (w > widest) widest = w;
    }
    const int c = p.c, L = p.line, top = p.graph.top;
    const int legend_width = widest + c + c / 2;
    const int left = p.graph.right - legend_width - c - 15;
    const int blank = text_extent(s, " ").width > 0 ? text_extent(s, " ").width : 1;
    const std::string blanks(static_cast<std::size_t>(widest / blank + 2), ' ');
    const Colour background = look.screen ? look.colours[12] : rgb(255, 255, 255);
    for (int i = 0; i < count; ++i) {
        const int y = top + (i + 1) * L;
        set_background(s, BackgroundMode::opaque, background);
        draw_text(s, left - 4, y, TextAlign::left_top, blanks.c_str());
        draw_text(s, left - 1, y, TextAlign::left_top, blanks.c_str());
        set_background(s, BackgroundMode::transparent, background);
        set_pen(s, PenStyle::solid, 1, BLACK);
        set_solid_brush(s, look.colours[(i + 1) % 16]);
        draw_rectangle(s, DrawRect{left, y + 1, left + c + c / 2, y + L - 1});
        draw_text(s, left + 2 * c, y, TextAlign::left_top, labels[i]);
    }
    draw_return_panel_frame(s, left - 4, top + L - 2, 2 * c + widest + 6, count * L + 3,
                            look.colours[13]);
}

// Each year's bars at one place, the largest absolute value first (behind).
void draw_return_bars(DrawSurface* s, const ReturnPlot& p, const ReturnData& d, const ReturnLook& look, int files) {
    const int zero = y_of(p, 0.0f);
    for (int r = 0; r < p.rows; ++r) {
        bool drawn[RETURN_FILES_MOST + 1] = {};
        for (int n = 0; n < files; ++n) {
            int pick = -1;
            for (int f = 0; f < files; ++f)
                if (!drawn[f] && r < d.rows[f] && (pick < 0 || std::fabs(d.values[r][f]) > std::fabs(d.values[r][pick])))
                    pick = f;
            if (pick < 0) break;
            drawn[pick] = true;
            const int left = x_of(p, r), right = x_of(p, r + 1);
            const int y = y_of(p, d.values[r][pick]);
            const DrawRect bar{left, y < zero ? y : zero, right > left ? right : left + 1, y < zero ? zero : y + 1};
            fill_rect(s, bar, look.colours[(pick + 1) % 16]);
            frame_rect(s, bar, BLACK);
        }
    }
    if (look.other_data) {
        set_pen(s, PenStyle::solid, 3, look.colours[2]);
        draw_line(s, p.x0, y_of(p, d.goal), p.right_end, y_of(p, d.goal));
    }
}

void draw_return_series_line(DrawSurface* s, const ReturnPlot& p, const ReturnData& d, const ReturnLook& look,
                             int column) {
    static DrawPoint points[RETURN_ROWS_MOST];
    set_pen(s, PenStyle::solid, look.screen ? 2 : 4, look.colours[(column + 1) % 16]);
    const int rows = d.rows[column];
    for (int r = 0; r < rows; ++r) points[r] = DrawPoint{x_of(p, r + 0.5), y_of(p, d.values[r][column])};
    if (rows > 1) draw_polyline(s, points, rows);
}

// Header lines 2 to 7 of other data centred on the wider of lines 2 and 5, line 8 on the graph's last line.
// A header line as drawn: without its quotes, trailing punctuation and leading blanks.
void trim_label_text(char* text) { trim_field_text_keeping(text, 0); }

void draw_return_header_lines(DrawSurface* s, const ReturnPlot& p, const ReturnData& d) {
    char trimmed[RETURN_HEADER_LINES][RETURN_LINE_SIZE];
    for (int h = 0; h < RETURN_HEADER_LINES; ++h) {
        std::snprintf(trimmed[h], sizeof trimmed[h], "%s", d.header_lines[h]);
        trim_label_text(trimmed[h]);
    }
    const DrawRect& a = p.graph;
    const int w2 = text_extent(s, trimmed[1]).width, w5 = text_extent(s, trimmed[4]).width;
    const int x = a.left + (a.right - a.left - (w2 > w5 ? w2 : w5)) / 2;
    for (int i = 0; i < 6; ++i) draw_text(s, x, a.bottom - (7 - i) * p.line - 10, TextAlign::left_top, trimmed[i + 1]);
    draw_text(s, x, a.bottom - p.line - 10, TextAlign::left_top, trimmed[7]);
}

// The axis over minimum to maximum: its top the leading value times 10 (no tenth more), its range rounded to a
// nice value only with Scale on.
AxisScale compute_return_axis_scale(float minimum, float maximum, int nice_scale) {
    return compute_axis_values_by(minimum, maximum, AxisRule{10, false, nice_scale != 0});
}

// The plot's place in the graph (its bottom, height, left, width and year width) and the captions under it: the
// x caption and, for other data, the file's header lines. False when the graph has no room for a plot.
bool draw_return_titles(DrawSurface* s, ReturnPlot& p, const ReturnData& d, const ReturnLook& look) {
    const DrawRect& a = p.graph;
    p.bottom = a.bottom - (look.other_data ? 11 : 3) * p.line;
    p.height = (p.bottom - a.top - 2 * p.line) / 10 * 10;
    if (p.height <= 0) return false;
    p.x0 = a.left + measure_return_label_width(s, p) + p.c;
    p.width = a.right - 2 * p.c - p.x0;
    if (p.width <= 0) return false;
    p.year_width = p.rows > 0 ? static_cast<double>(p.width) / p.rows : 1.0;
    if (!look.other_data) p.width = static_cast<int>(p.rows * p.year_width);
    p.tenth = p.width / 10;
    p.right_end = look.other_data ? p.x0 + 10 * p.tenth : p.x0 + p.width;
    const int middle = (p.x0 + a.right) / 2;
    if (look.other_data) {
        draw_text(s, middle, p.bottom + p.line, TextAlign::centre_top, "Percent of Trials");
        draw_return_header_lines(s, p, d);
    } else {
        draw_text(s, middle, a.bottom - p.line - 9, TextAlign::centre_top, "Year");
    }
    return true;
}

}  // namespace

void draw_return_graph(DrawSurface* s, DrawRect area, const ReturnData& d, const ReturnLook& look,
                       ReturnLayout* layout) {
    if (layout) *layout = ReturnLayout{};
    const PlotterFrame frame = start_plotter_drawing(s, area, look.colours[12], look.screen, look.colours[13], 0, 1);
    ReturnPlot p{};
    p.graph = frame.area;
    p.line = frame.line > 0 ? frame.line : 1;
    p.text_height = frame.text_height;
    p.c = frame.char_width;
    p.tick = look.screen ? 4 : 16;
    p.other_data = look.other_data;
    p.rows = return_rows_shown(d);
    // Other data has two series: the amounts and the goal (whose column holds no rows).
    const int files = look.other_data ? 2 : d.file_count;

    float minimum = 0.0f, maximum = 0.0f;
    for (int f = 0; f < d.file_count; ++f)
        for (int r = 0; r < d.rows[f]; ++r) {
            const float v = d.values[r][f];
            if (v > maximum) maximum = v;
            if (v < minimum) minimum = v;
        }
    p.scale = compute_return_axis_scale(minimum, maximum, look.nice_scale);
    if (!draw_return_titles(s, p, d, look)) return;
    if (layout) {
        const int right = look.other_data ? p.x0 + p.width : x_of(p, p.rows);
        *layout = ReturnLayout{DrawRect{p.x0, p.bottom - p.height, right, p.bottom}, p.scale.bottom, p.scale.range,
                               p.line, p.text_height};
    }
    draw_return_x_axis(s, p);
    draw_return_axis_labels(s, p, d);

    char goal[80] = "";
    if (look.other_data) goal_label(d.goal, goal, sizeof goal);
    const char* labels[RETURN_FILES_MOST];
    for (int f = 0; f < files; ++f) labels[f] = look.other_data ? (f == 0 ? "End Age Net Worth" : goal) : d.labels[f];
    const bool legend = !look.legend_hidden;
    if (legend && !look.legend_after) draw_return_legend(s, p, look, labels, files);
    if (look.line_mode) {
        for (int f = 0; f < d.file_count && f < files; ++f) draw_return_series_line(s, p, d, look, f);
    } else {
        draw_return_bars(s, p, d, look, d.file_count < files ? d.file_count : files);
    }
    if (legend && look.legend_after) draw_return_legend(s, p, look, labels, files);
}

bool return_value_text_at(const ReturnLayout& layout, int other_data, int x, int y, char* text, std::size_t size) {
    const DrawRect& p = layout.plot;
    if (p.bottom <= p.top || x < p.left || x > p.right || y < p.top || y > p.bottom) return false;
    float value = static_cast<float>(p.bottom - y) / static_cast<float>(p.bottom - p.top) * layout.axis_range +
                  layout.axis_bottom;
    if (!std::isfinite(value)) value = 0.0f;
    char number[48], form[64];
    std::snprintf(number, sizeof number, "%.2f", std::fabs(static_cast<double>(value)));
    if (other_data) {
        number[std::strlen(number) - 3] = '\0';   // no cents
        format_currency_label(number, sizeof number, 0);
        std::snprintf(form, sizeof form, "%s", number);
    } else {
        group_whole_part(number, form, sizeof form - 2);
        std::strcat(form, "% ");
    }
    const bool negative = value < 0.0f && std::string_view(form).find_first_of("123456789") != std::string_view::npos;
    std::snprintf(text, size, "%s%s", negative ? "-" : "", form);
    return true;
}

void draw_return_statistics(DrawSurface* s, DrawRect area, const ReturnData& d, const ReturnLook& look) {
    const PlotterFrame frame = start_plotter_drawing(s, area, look.colours[12], look.screen, look.colours[13], 0, 1);
    const int files = d.file_count;
    int label_width = 0;
    for (int f = 0; f < files; ++f) {
        char label[48];
        std::snprintf(label, sizeof label, "%2d-%s", f + 1, d.labels[f]);
        const int w = text_extent(s, label).width;
        if (w > label_width) label_width = w;
    }
    const DrawSize cell = text_extent(s, "000.00");
    const int column = (frame.area.right - frame.area.left) / (files + 2);
    const int left = frame.area.left + 2 * cell.width + label_width;
    const int top = frame.area.top + frame.line;
    for (int k = 0; k < files; ++k) {
        char head[8];
        std::snprintf(head, sizeof head, "%2d", k + 1);
        draw_text(s, left + k * column, top, TextAlign::left_top, head);
    }
    for (int j = 0; j < files; ++j) {
        const int y = top + (j + 2) * cell.height;
        char label[48];
        std::snprintf(label, sizeof label, "%2d-%s", j + 1, d.labels[j]);
        draw_text(s, frame.area.left + frame.char_width, y, TextAlign::left_top, label);
        for (int k = 0; k < files; ++k) {
            char text[16];
            correlation_cell(d, j, k, text, sizeof text);
            draw_text(s, left + k * column, y, TextAlign::left_top, text);
        }
    }
}
