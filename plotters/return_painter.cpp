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

void return_axis_label(float value, int other_data, char* text, std::size_t size) {
    char digits[64];
    whole_digits(value, digits, sizeof digits);
    if (other_data) {
        std::snprintf(text, size, "%s", digits);
        format_currency_label(text, size, 0);
    } else {
        char grouped[80];
        group_whole_part(digits, grouped, sizeof grouped);
        std::snprintf(text, size, "%s%% ", grouped);
    }
}

void draw_return_graph(DrawSurface* s, DrawRect area, const ReturnData& d, const ReturnLook& look,
                       ReturnLayout* layout) {
    if (layout) *layout = ReturnLayout{};
    const int files = d.file_count;
    const int rows = return_rows_shown(d);
    const PlotterFrame frame = start_plotter_drawing(s, area, look.colours[12], look.screen, look.colours[13],
                                                     rgb(125, 125, 125), 0, 1);
    area = frame.area;
    const int line = frame.line;
    const int c = frame.char_width;

    float minimum = 0.0f, maximum = 0.0f;
    for (int f = 0; f < files; ++f)
        for (int r = 0; r < d.rows[f]; ++r) {
            const float v = d.values[r][f];
            if (v > maximum) maximum = v;
            if (v < minimum) minimum = v;
        }
    // The top estimate is the leading value times 10 (no tenth more); the range is rounded only with Scale on.
    const AxisScale scale = compute_axis_values_by(minimum, maximum, AxisRule{10, false, look.nice_scale != 0});
    int label_width = 15;
    for (int i = 0; i <= 10; ++i) {
        char label[64];
        return_axis_label(scale.bottom + scale.step * static_cast<float>(i), look.other_data, label, sizeof label);
        const int w = text_extent(s, label).width + c;
        if (w > label_width) label_width = w;
    }
    const int bottom_lines = look.other_data ? 11 : 3;
    const int plot_bottom = area.bottom - bottom_lines * line;
    int height = (plot_bottom - area.top - 2 * line) / 10 * 10;
    const int x0 = area.left + label_width + c;
    int width = area.right - 2 * c - x0;
    if (height <= 0 || width <= 0) return;
    const int top = plot_bottom - height;
    if (layout) *layout = ReturnLayout{DrawRect{x0, top, x0 + width, plot_bottom}, scale.bottom, scale.range, line};
    auto y_of = [&](float v) {
        // Held far inside an int: a goal far above the axis still draws (off the plot) without overflow.
        const double share = scale.range > 0.0f ? (static_cast<double>(v) - scale.bottom) / scale.range : 0.0;
        double y = plot_bottom - std::round(share * height);
        if (y > 1e6) y = 1e6;
        if (y < -1e6) y = -1e6;
        return static_cast<int>(y);
    };

    // Grid, axes and labels.
    set_pen(s, PenStyle::solid, 1, rgb(0, 0, 0));
    for (int i = 0; i <= 10; ++i) {
        const int gy = plot_bottom - height * i / 10;
        draw_line(s, x0 - 4, gy, x0 + width, gy);
        char label[64];
        return_axis_label(scale.bottom + scale.step * static_cast<float>(i), look.other_data, label, sizeof label);
        draw_text(s, x0 - c, gy - line / 2, TextAlign::right_top, label);
    }
    // A year (a row of trials in other-data mode) is a real width; outside other-data mode the plot is a whole
    // number of them.
    const double year_width = rows > 0 ? static_cast<double>(width) / rows : 1.0;
    if (!look.other_data) width = static_cast<int>(rows * year_width);
    const double tenth = width / 10.0;
    set_pen(s, PenStyle::solid, 1, rgb(125, 125, 125));
    const int verticals = look.other_data ? 10 : rows;
    for (int k = 1; k <= verticals; ++k) {
        const int x = x0 + static_cast<int>(k * (look.other_data ? tenth : year_width));
        draw_line(s, x, top, x, plot_bottom);
    }
    if (look.other_data) {
        for (int k = 0; k <= 10; ++k) {
            char label[8];
            std::snprintf(label, sizeof label, "%2d%%", k * 10);
            draw_text(s, x0 + static_cast<int>(k * tenth), plot_bottom + 2, TextAlign::centre_top, label);
        }
        draw_text(s, (x0 + area.right) / 2, plot_bottom + line, TextAlign::centre_top, "Percent of Trials");
        // Header lines 2 to 7 centred on the wider of lines 2 and 5, line 8 on the graph's last line.
        char trimmed[RETURN_HEADER_LINES][RETURN_LINE_SIZE];
        for (int h = 0; h < RETURN_HEADER_LINES; ++h) {
            std::snprintf(trimmed[h], sizeof trimmed[h], "%s", d.header_lines[h]);
            trim_field_text_keeping(trimmed[h], 0);   // quotes, trailing punctuation, leading blanks
        }
        const int w2 = text_extent(s, trimmed[1]).width, w5 = text_extent(s, trimmed[4]).width;
        const int header_x = area.left + (area.right - area.left - (w2 > w5 ? w2 : w5)) / 2;
        for (int i = 0; i < 6; ++i)
            draw_text(s, header_x, area.bottom - (7 - i) * line - 10, TextAlign::left_top, trimmed[i + 1]);
        draw_text(s, header_x, area.bottom - line - 10, TextAlign::left_top, trimmed[7]);
    } else {
        int step = 1;
        for (int m = rows; m > 0 && width < m * c * 3; m /= 2) step += 2;
        for (int g = 0; g < rows; g += step) {
            char label[8];
            const long long year = static_cast<long long>(d.first_year) + g;
            std::snprintf(label, sizeof label, "%lld", year >= 1000 ? year % 100 : year);
            draw_text(s, x0 + static_cast<int>((g + 0.5) * year_width), plot_bottom + 2, TextAlign::centre_top, label);
        }
        draw_text(s, (x0 + area.right) / 2, area.bottom - line - 9, TextAlign::centre_top, "Year");
    }
    set_pen(s, PenStyle::solid, 2, rgb(0, 0, 0));
    draw_line(s, x0, top, x0, plot_bottom);
    draw_line(s, x0, y_of(0.0f), x0 + width, y_of(0.0f));

    // The legend at the top right, under the series or over them.
    auto draw_legend = [&] {
        if (look.legend_hidden) return;
        for (int f = 0; f < files + (look.other_data ? 1 : 0); ++f) {
            char text[64];
            if (look.other_data) std::snprintf(text, sizeof text, "%s", f == 0 ? "End Age Net Worth" : "");
            if (look.other_data && f == 1) goal_label(d.goal, text, sizeof text);
            if (!look.other_data) std::snprintf(text, sizeof text, "%s", d.labels[f]);
            const int w = text_extent(s, text).width;
            const int ly = top + f * line;
            fill_rect(s, DrawRect{x0 + width - w - 3 * c, ly, x0 + width, ly + line}, rgb(255, 255, 255));
            fill_rect(s, DrawRect{x0 + width - w - 3 * c + 2, ly + line / 4, x0 + width - w - 2 * c, ly + line * 3 / 4},
                      look.colours[(f + 1) % 16]);
            draw_text(s, x0 + width - w - c, ly, TextAlign::left_top, text);
        }
    };
    if (!look.legend_after) draw_legend();

    // Series: each file over its own rows.
    const int zero = y_of(0.0f);
    if (look.line_mode) {
        static DrawPoint points[RETURN_ROWS_MOST];
        for (int f = 0; f < files; ++f) {
            set_pen(s, PenStyle::solid, look.screen ? 2 : 4, look.colours[(f + 1) % 16]);
            for (int r = 0; r < d.rows[f]; ++r)
                points[r] = DrawPoint{x0 + static_cast<int>((r + 0.5) * year_width), y_of(d.values[r][f])};
            if (d.rows[f] > 1) draw_polyline(s, points, d.rows[f]);
        }
    } else {
        for (int r = 0; r < rows; ++r) {
            bool drawn[RETURN_FILES_MOST] = {};
            for (int n = 0; n < files; ++n) {   // the largest first, behind the others
                int pick = -1;
                for (int f = 0; f < files; ++f)
                    if (!drawn[f] && r < d.rows[f] &&
                        (pick < 0 || std::fabs(d.values[r][f]) > std::fabs(d.values[r][pick])))
                        pick = f;
                if (pick < 0) break;
                drawn[pick] = true;
                const int left = x0 + static_cast<int>(r * year_width);
                const int right = x0 + static_cast<int>((r + 1) * year_width);
                const int y = y_of(d.values[r][pick]);
                const DrawRect bar{left, y < zero ? y : zero, right > left ? right : left + 1, y < zero ? zero : y + 1};
                fill_rect(s, bar, look.colours[(pick + 1) % 16]);
                frame_rect(s, bar, rgb(0, 0, 0));
            }
        }
    }
    if (look.other_data) {
        set_pen(s, PenStyle::solid, 3, look.colours[2]);
        draw_line(s, x0, y_of(d.goal), x0 + static_cast<int>(10 * tenth), y_of(d.goal));
    }

    if (look.legend_after) draw_legend();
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
    const PlotterFrame frame = start_plotter_drawing(s, area, look.colours[12], look.screen, look.colours[13],
                                                     rgb(125, 125, 125), 0, 1);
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
