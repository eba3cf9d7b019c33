// The graph panel's bar graphs.
#include "distribution_calculator/result_graph.h"

#include "distribution_calculator/calculator_money.h"
#include "common/drawing/axis_scale.h"

#include <cmath>
#include <cstdio>
#include <cstring>

const std::uint32_t CALCULATOR_DEFAULT_COLOURS[16] = {
    rgb(82, 28, 142),  rgb(0, 0, 255),    rgb(255, 0, 0),     rgb(213, 208, 21), rgb(170, 0, 255), rgb(0, 255, 0),
    rgb(136, 0, 72),   rgb(10, 85, 85),   rgb(255, 170, 0),   rgb(255, 68, 255), rgb(52, 255, 255),
    rgb(213, 208, 21), rgb(200, 0, 100),  rgb(100, 100, 100), rgb(255, 0, 0),    rgb(0, 0, 0)};

namespace {

constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour WHITE = rgb(255, 255, 255);
constexpr int BAR_COLOUR = 1;
constexpr int TEXT_BACKGROUND_COLOUR = 12;
constexpr int GRID_COLOUR = 13;

// The y axis label of value: "%.2f" as a money label ("-" before it for a negative value), whose last three
// characters (the cents) the axis leaves out.
void y_label_text(float value, char* text, std::size_t size) {
    char number[CALCULATOR_AMOUNT_SIZE * 2];
    std::snprintf(number, sizeof number, "%.2f", static_cast<double>(std::fabs(value)));
    if (std::fabs(value) != 0.0f) format_calculator_currency_label(number);
    std::snprintf(text, size, "%s%.60s", value < 0.0f ? "-" : "", number);
}

// The widest of the axis values as whole money amounts; 15 when there is none.
int y_label_width(DrawSurface* s, const AxisScale& scale) {
    int widest = 0;
    for (int i = 0; i <= 10; ++i) {
        char text[CALCULATOR_AMOUNT_SIZE];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(scale.bottom + scale.step * i));
        format_calculator_currency_amount(text);
        const int w = text_extent(s, text).width;
        if (w > widest) widest = w;
    }
    return widest > 0 ? widest : 15;
}

}  // namespace

void draw_result_graph(DrawSurface* s, DrawRect client, const WithdrawalSchedule& schedule, int lower,
                       const ResultGraphLook& look, ResultGraphLayout* layout) {
    *layout = ResultGraphLayout{};
    const int years = schedule.year_count;
    if (years <= 0) return;
    const float* values = lower ? schedule.withdrawal : schedule.balance;
    DrawRect g = client;
    const int half = (client.bottom - client.top) / 2;
    if (lower) g.top = client.top + half; else g.bottom = client.top + half;

    set_pen(s, PenStyle::solid, 1, BLACK);
    set_solid_brush(s, system_colour(SystemColour::button_face));
    draw_rectangle(s, DrawRect{g.left + 2, g.top + 3, g.right - 9, g.bottom - 9});
    set_background(s, BackgroundMode::transparent, look.colours[TEXT_BACKGROUND_COLOUR]);
    set_text_colour(s, BLACK);
    set_font(s, look.font);
    const TextMetrics tm = text_metrics(s);
    const int line = tm.height + tm.external_leading;
    const int c = tm.average_width;

    float minimum = 0.0f, maximum = 0.0f;
    for (int k = 0; k < years; ++k) {
        if (values[k] > maximum) maximum = values[k];
        if (values[k] < minimum) minimum = values[k];
    }
    const AxisScale scale = compute_axis_values(minimum, maximum, false);
    const float range = scale.range > 0.0f ? scale.range : 1.0f;

    int plot_height = (g.bottom - g.top - 5 * line) / 10 * 10;
    if (plot_height < 10) plot_height = 10;
    const int grid = plot_height / 10;
    const int label_width = y_label_width(s, scale);
    const int x0 = g.left + label_width;
    int width = g.right - (2 * g.left + 2 * c + label_width);
    int bar_width = width / years;
    if (bar_width < 1) bar_width = 1;
    width = bar_width * years;

    const char* title = lower ? "Annual Withdrawals" : "Account Balances";
    draw_text(s, (g.left + g.right) / 2 - text_extent(s, title).width / 2, g.top + line / 2, TextAlign::left_top,
              title);
    draw_text(s, x0 + width / 2 - text_extent(s, "Age").width / 2, g.bottom - line - 12, TextAlign::left_top, "Age");

    const int yb = g.bottom - 3 * line;
    const int zero = yb - static_cast<int>((0.0f - scale.bottom) / range * static_cast<float>(plot_height));
    set_pen(s, PenStyle::solid, 2, BLACK);
    draw_line(s, x0, zero, x0 + width, zero);
    draw_line(s, x0, yb, x0, yb - plot_height);
    for (int i = 0; i <= 10; ++i) {
        set_pen(s, PenStyle::solid, 1, look.colours[GRID_COLOUR]);
        draw_line(s, x0, yb - i * grid, x0 + width, yb - i * grid);
        set_pen(s, PenStyle::solid, 1, BLACK);
        draw_line(s, x0 - 2, yb - i * grid, x0 + 4, yb - i * grid);
    }
    for (int i = 1; i <= years; ++i) {
        set_pen(s, PenStyle::solid, 1, look.colours[GRID_COLOUR]);
        draw_line(s, x0 + i * bar_width, yb, x0 + i * bar_width, yb - plot_height);
        set_pen(s, PenStyle::solid, 1, BLACK);
        draw_line(s, x0 + i * bar_width, zero + 2, x0 + i * bar_width, zero - 4);
    }

    // The y labels: every s-th of the eleven while they would not fit; drawn without their cents.
    int stride = 1;
    for (int n = 11; n * line > plot_height && n > 0; n /= 2) ++stride;
    for (int i = 0; i <= 10; i += stride) {
        char text[CALCULATOR_AMOUNT_SIZE];
        y_label_text(scale.bottom + scale.step * static_cast<float>(i), text, sizeof text);
        const int n = static_cast<int>(std::strlen(text));
        char measured[CALCULATOR_AMOUNT_SIZE];
        std::snprintf(measured, sizeof measured, "%.*s", n > 2 ? n - 2 : 0, text);
        if (n > 3) text[n - 3] = '\0';
        draw_text(s, x0 - text_extent(s, measured).width, yb - line / 2 - i * grid, TextAlign::left_top, text);
    }
    // The x labels: the ages, every t-th while they would run into each other.
    int step = 1;
    for (int m = years; m > 0 && width < m * c * 3; m /= 2) step += 2;
    for (int k = 0; k < years; k += step) {
        char text[8];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(schedule.age[k]));
        draw_text(s, x0 + k * bar_width - c, yb + 3, TextAlign::left_top, text);
    }

    set_pen(s, PenStyle::solid, 1, BLACK);
    set_solid_brush(s, look.colours[BAR_COLOUR]);
    for (int k = 0; k < years; ++k) {
        const float v = std::isfinite(values[k]) ? values[k] : 0.0f;
        const int top = yb - static_cast<int>((v - scale.bottom) / range * static_cast<float>(plot_height));
        draw_rectangle(s, DrawRect{x0 + k * bar_width, top < zero ? top : zero, x0 + k * bar_width + bar_width,
                                   top < zero ? zero : top});
    }
    *layout = ResultGraphLayout{x0, yb, bar_width, plot_height, years, scale.bottom, scale.bottom + range, range};
}

int result_graph_row_at(const ResultGraphLayout& l, int x, int y) {
    if (l.years <= 0 || l.bar_width <= 0) return -1;
    if (x < l.plot_left || x >= l.plot_left + l.bar_width * l.years) return -1;
    if (y < l.plot_bottom - l.plot_height || y > l.plot_bottom) return -1;
    return (x - l.plot_left) / l.bar_width;
}

void result_tip_text(float value, char* text, std::size_t size) {
    char number[CALCULATOR_AMOUNT_SIZE];
    std::snprintf(number, sizeof number, "%.0f", static_cast<double>(std::fabs(value)));
    format_calculator_currency_amount(number);
    if (value < 0.0f && number[0] == ' ') number[0] = '-';
    std::snprintf(text, size, "%s", number);
}

DrawRect result_tip_saved_area(int x, int y, int text_width, int text_height) {
    const int left = x - text_width - 50;
    const int height = 3 * text_height < TIP_STORE_HEIGHT ? 3 * text_height : TIP_STORE_HEIGHT;
    return DrawRect{left, y, left + TIP_STORE_WIDTH, y + height};
}

void draw_calculator_graph_frame(DrawSurface* s, int x, int y, int w, int h, Colour grid) {
    set_pen(s, PenStyle::solid, 1, WHITE);
    draw_line(s, x - 1, y + h, x - 1, y - 1);
    draw_line(s, x - 1, y - 1, x + w, y - 1);
    set_pen(s, PenStyle::solid, 1, grid);
    draw_line(s, x + 1, y + h - 1, x + 1, y + 1);
    draw_line(s, x + 1, y + 1, x + w - 1, y + 1);
    set_pen(s, PenStyle::solid, 1, BLACK);
    set_null_brush(s);
    draw_rectangle(s, DrawRect{x, y, x + w, y + h});
    set_pen(s, PenStyle::solid, 1, WHITE);
    draw_line(s, x + w - 2, y + 1, x + w - 2, y + h - 2);
    draw_line(s, x + 1, y + h - 2, x + w - 2, y + h - 2);
    set_pen(s, PenStyle::solid, 1, grid);
    draw_line(s, x + w - 3, y + 2, x + w - 3, y + h - 3);
    draw_line(s, x + 2, y + h - 3, x + w - 3, y + h - 3);
}
