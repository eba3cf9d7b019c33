// The graph viewer's painter.
#include "plotters/graph_painter.h"

#include "common/drawing/axis_labels.h"
#include "common/drawing/axis_scale.h"
#include "common/drawing/currency_amount.h"
#include "common/drawing/gradient_fill.h"
#include "plotters/plotter_frame.h"
#include "common/drawing/pie_slice.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

struct SummarySeries {
    int field;
    const char* label;
};
const SummarySeries NET_WORTH[] = {{6, "Net Worth"},     {1, "Investment Accounts"}, {2, "Tax-free Accounts"},
                                   {3, "Retirement Accounts"}, {4, "Asset Accounts"}, {5, "Equity"}};
const SummarySeries IN_OUT[] = {{7, "Incoming"}, {11, "Outgoing"}};
const SummarySeries INCOMING[] = {{7, "Total Incoming"}, {8, "Deposits"}, {9, "Taxable Income"},
                                  {10, "Non Taxable Income"}, {16, "Loans"}, {18, "Assets"}, {17, "Equity"}};
const SummarySeries OUTGOING[] = {{11, "Total Outgoing"}, {12, "Withdrawals"}, {14, "Interest Paid"},
                                  {19, "Other Loan/Mortgage"}, {13, "Taxes Paid"}, {15, "Penalties Paid"}};

template <std::size_t N>
void summary_series(const GraphData& d, const SummarySeries (&table)[N], GraphSeries& out) {
    const int years = graph_years(d);
    for (const SummarySeries& s : table) {
        out.labels[out.count] = s.label;
        for (int y = 0; y < years; ++y) out.values[out.count][y] = d.year_summaries[y][s.field];
        ++out.count;
    }
}

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

constexpr Colour WHITE = rgb(255, 255, 255);

// A legend's colour box: flat, or ramped from white to the colour across it.
void fill_colour_box(DrawSurface* s, DrawRect box, Colour colour, const GraphLook& look) {
    if (look.gradient_fill) fill_rect_gradient(s, box, WHITE, colour, false);
    else fill_rect(s, box, colour);
}

}  // namespace

int32_t next_chart_style(int32_t style, int years) {
    if (style == 0) return 1;
    if (style == 1) return years >= 3 ? 2 : 0;
    return 0;
}

bool graph_bars_stacked(int32_t kind) {
    return kind == GRAPH_ACCOUNTS || kind == GRAPH_GROUPS || kind == GRAPH_ALLOCATIONS;
}

void graph_series_of(const GraphData& d, const GraphTabView& view, GraphSeries& out) {
    out.count = 0;
    const int years = graph_years(d);
    switch (view.kind) {
    case GRAPH_NET_WORTH: summary_series(d, NET_WORTH, out); return;
    case GRAPH_INCOMING_OUTGOING: summary_series(d, IN_OUT, out); return;
    case GRAPH_INCOMING: summary_series(d, INCOMING, out); return;
    case GRAPH_OUTGOING: summary_series(d, OUTGOING, out); return;
    case GRAPH_ACCOUNTS:
        for (int a = view.first_account; a < view.last_account && a < d.account_count && out.count < 10; ++a) {
            out.labels[out.count] = d.account_names[a];
            for (int y = 0; y < years; ++y) out.values[out.count][y] = d.account_values[y][a];
            ++out.count;
        }
        return;
    case GRAPH_GROUPS:
        for (int g = 0; g < GRAPH_GROUP_COUNT; ++g) {
            if (std::strlen(d.group_names[g]) <= 1) continue;
            out.labels[out.count] = d.group_names[g];
            for (int y = 0; y < years; ++y) {
                float sum = 0.0f;
                for (int a = 0; a < d.account_count; ++a)
                    if (d.account_group[a] == g) sum += d.account_values[y][a];
                out.values[out.count][y] = sum;
            }
            ++out.count;
        }
        return;
    case GRAPH_ALLOCATIONS:
        for (int k = 0; k < GRAPH_ASSET_CLASSES; ++k) {
            if (d.asset_class_names[k][0] == '\0') continue;
            out.labels[out.count] = d.asset_class_names[k];
            for (int y = 0; y < years; ++y) {
                float sum = 0.0f;
                for (int a = 0; a < d.account_count; ++a) sum += d.account_values[y][a] * d.allocations[a][k] * 0.01f;
                out.values[out.count][y] = sum;
            }
            ++out.count;
        }
        return;
    default: return;
    }
}

void draw_graph(DrawSurface* s, DrawRect area, const GraphData& d, const GraphTabView& view, const GraphLook& look,
                GraphLayout* layout) {
    if (layout) *layout = GraphLayout{};
    static GraphSeries series;
    graph_series_of(d, view, series);
    const int years = graph_years(d);
    const PlotterFrame frame = start_plotter_drawing(s, area, look.colours[12], look.screen, rgb(128, 128, 128),
                                                     rgb(0, 0, 0), 1, 0);
    area = frame.area;
    const int line = frame.line;
    const int char_width = frame.char_width;

    // Heading, captions and value note.
    const int middle = (area.left + area.right) / 2;
    int y = area.top + 2;
    draw_text(s, middle, y, TextAlign::centre_top, graph_kind_heading(view.kind));
    y += line;
    for (const char* caption : {d.captions[0], d.captions[1], d.captions[2]}) {
        if (caption[0] == '\0') continue;
        draw_text(s, middle, y, TextAlign::centre_top, caption);
        y += line;
    }
    if (!d.value_note_hidden && d.value_note[0]) {
        draw_text(s, middle, y, TextAlign::centre_top, d.value_note);
        y += line;
    }

    // The value range, the scale and the label widths.
    float minimum = 0.0f, maximum = 0.0f;
    const bool stacked = look.chart_style != 0 && graph_bars_stacked(view.kind);
    for (int yr = 0; yr < years; ++yr) {
        float above = 0.0f, below = 0.0f;
        for (int k = 0; k < series.count; ++k) {
            const float v = finite_or_zero(series.values[k][yr]);
            if (!stacked) {
                if (v > maximum) maximum = v;
                if (v < minimum) minimum = v;
            } else if (v > 0.0f) {
                above += v;
            } else {
                below += v;
            }
        }
        if (above > maximum) maximum = above;
        if (below < minimum) minimum = below;
    }
    const AxisScale scale = compute_axis_values(minimum, maximum, false);
    int label_width = 0;
    for (int step = 0; step <= 10; ++step) {
        char label[AXIS_LABEL_SIZE];
        if (format_axis_label(scale.bottom + scale.step * static_cast<float>(step), false, AxisSign::before_symbol,
                              label, sizeof label)) {
            const int w = text_extent(s, label).width;
            if (w > label_width) label_width = w;
        }
    }
    int legend_width = 0;
    for (int k = 0; k < series.count; ++k) {
        const int w = text_extent(s, series.labels[k]).width + 3 * char_width;
        if (w > legend_width) legend_width = w;
    }
    const DrawRect plot{area.left + label_width + char_width, y + line / 2, area.right - legend_width - 2 * char_width,
                        area.bottom - 2 * line};
    if (plot.right <= plot.left || plot.bottom <= plot.top) return;
    if (layout) *layout = GraphLayout{plot, years, 0, 0, 0, scale.bottom, scale.range, line, DrawRect{}, 0};

    // Axes, grid and y labels.
    const int height = plot.bottom - plot.top;
    set_pen(s, PenStyle::dot, 1, look.colours[11]);
    for (int step = 0; step <= 10; ++step) {
        const int gy = plot.bottom - height * step / 10;
        draw_line(s, plot.left, gy, plot.right, gy);
        char label[AXIS_LABEL_SIZE];
        if (format_axis_label(scale.bottom + scale.step * static_cast<float>(step), false, AxisSign::before_symbol,
                              label, sizeof label))
            draw_text(s, plot.left - char_width / 2, gy - line / 2, TextAlign::right_top, label);
    }
    set_pen(s, PenStyle::solid, 1, rgb(0, 0, 0));
    draw_line(s, plot.left, plot.top, plot.left, plot.bottom);
    draw_line(s, plot.left, plot.bottom, plot.right, plot.bottom);
    if (years <= 0) return;

    // X labels: ages or calendar years, every stride-th one; a bar graph gives each year a slot of its own.
    const int width = plot.right - plot.left;
    const bool bars = look.chart_style == 1 || look.chart_style == 2;
    const bool solid = look.chart_style == 2 && years >= 3;   // bars with a top and a side
    const double slot = years > 0 ? static_cast<double>(width) / years : 0.0;
    auto x_of = [&](int row) {
        if (bars) return plot.left + static_cast<int>((row + 0.5) * slot);
        return years == 1 ? plot.left + width / 2 : plot.left + width * row / (years - 1);
    };
    const int stride = x_label_stride(years, 4, char_width, width);
    for (int row = 0; row < years; row += stride) {
        const int age = static_cast<int>(d.year_summaries[row][0]);
        char label[16];
        std::snprintf(label, sizeof label, "%d", look.year_mode ? look.birth_year + age + look.birthday_ahead : age);
        draw_text(s, x_of(row), plot.bottom + 2, TextAlign::centre_top, label);
    }

    // The series and the legend.
    auto y_of = [&](float v) {
        const float share = scale.range > 0.0f ? (finite_or_zero(v) - scale.bottom) / scale.range : 0.0f;
        return plot.bottom - static_cast<int>(std::lround(share * static_cast<float>(height)));
    };
    auto draw_legend = [&] {
        if (look.legend_hidden) return;
        for (int k = 0; k < series.count; ++k) {
            const int ly = plot.top + k * line;
            fill_colour_box(s, DrawRect{plot.right + char_width, ly + line / 4, plot.right + 2 * char_width,
                                        ly + line * 3 / 4},
                            look.colours[(k + 1) % GRAPH_COLOURS], look);
            draw_text(s, plot.right + 5 * char_width / 2, ly, TextAlign::left_top, series.labels[k]);
        }
    };
    if (!look.legend_after) draw_legend();
    const int zero = y_of(0.0f);
    static DrawPoint points[GRAPH_YEARS_MAX];
    for (int row = 0; bars && row < years; ++row) {
        const int left = plot.left + static_cast<int>(row * slot) + 1;
        const int right = plot.left + static_cast<int>((row + 1) * slot) - 1;
        float above = 0.0f, below = 0.0f;
        for (int k = 0; k < series.count; ++k) {
            const float v = finite_or_zero(series.values[k][row]);
            DrawRect bar{};
            if (stacked) {
                float& base = v >= 0.0f ? above : below;
                const int from = y_of(base), to = y_of(base + v);
                base += v;
                bar = DrawRect{left, to < from ? to : from, right > left ? right : left + 1, to < from ? from : to};
            } else {
                const int each = (right - left) / (series.count > 0 ? series.count : 1);
                const int x = left + k * each;
                const int y = y_of(v);
                bar = DrawRect{x, y < zero ? y : zero, x + (each > 1 ? each : 1), y < zero ? zero : y};
            }
            if (bar.bottom <= bar.top) continue;
            const Colour colour = look.colours[(k + 1) % GRAPH_COLOURS];
            if (solid) {
                // The depth is a third of the bar's width, drawn up and to the right in a darker colour.
                const int depth = (bar.right - bar.left) / 3 > 1 ? (bar.right - bar.left) / 3 : 1;
                const Colour dark = rgb((colour & 0xFF) * 2 / 3, ((colour >> 8) & 0xFF) * 2 / 3,
                                        ((colour >> 16) & 0xFF) * 2 / 3);
                set_pen(s, PenStyle::solid, 1, rgb(0, 0, 0));
                set_solid_brush(s, dark);
                const DrawPoint top[] = {{bar.left, bar.top}, {bar.left + depth, bar.top - depth},
                                         {bar.right + depth, bar.top - depth}, {bar.right, bar.top}};
                const DrawPoint side[] = {{bar.right, bar.top}, {bar.right + depth, bar.top - depth},
                                          {bar.right + depth, bar.bottom - depth}, {bar.right, bar.bottom}};
                draw_polygon(s, top, 4);
                draw_polygon(s, side, 4);
                // The top's ramp runs the other way from the front's.
                if (look.gradient_fill) fill_region_gradient(s, top, 4, colour, WHITE, RegionRamp::split);
            }
            if (look.gradient_fill) fill_split_gradient(s, bar, WHITE, colour, false);
            else fill_rect(s, bar, colour);
            frame_rect(s, bar, rgb(0, 0, 0));
        }
    }
    for (int k = 0; !bars && k < series.count; ++k) {
        set_pen(s, PenStyle::solid, 1 + look.line_width_level, look.colours[(k + 1) % GRAPH_COLOURS]);
        for (int row = 0; row < years; ++row) points[row] = DrawPoint{x_of(row), y_of(series.values[k][row])};
        if (years > 1) draw_polyline(s, points, years);
    }
    if (look.legend_after) draw_legend();
}

namespace {

int clamp_row(const GraphData& d, int row) {
    const int years = graph_years(d);
    if (row >= years) row = years - 1;
    return row < 0 ? 0 : row;
}

// The positive values of the series at row and their running sums (entry 0 is 0).
float pie_sums(const GraphSeries& series, int row, float (&cumulative)[GRAPH_SERIES_MOST + 1]) {
    cumulative[0] = 0.0f;
    for (int k = 0; k < series.count; ++k) {
        const float v = finite_or_zero(series.values[k][row]);
        cumulative[k + 1] = cumulative[k] + (v > 0.0f ? v : 0.0f);
    }
    return cumulative[series.count];
}

}  // namespace

void draw_year_pie(DrawSurface* s, DrawRect area, const GraphData& d, const GraphTabView& view, int row,
                   const GraphLook& look, GraphLayout* layout) {
    if (layout) *layout = GraphLayout{};
    static GraphSeries series;
    graph_series_of(d, view, series);
    const PlotterFrame frame = start_plotter_drawing(s, area, look.colours[12], look.screen, rgb(128, 128, 128),
                                                     rgb(0, 0, 0), 1, 0);
    area = frame.area;
    if (graph_years(d) <= 0) return;
    row = clamp_row(d, row);
    const int age = static_cast<int>(d.year_summaries[row][0]);
    char heading[64];
    std::snprintf(heading, sizeof heading, "%s %d", look.year_mode ? "YEAR" : "AGE",
                  look.year_mode ? look.birth_year + age + look.birthday_ahead : age);
    const int middle = (area.left + area.right) / 2;
    draw_text(s, middle, area.top + 2, TextAlign::centre_top, graph_kind_heading(view.kind));
    draw_text(s, middle, area.top + 2 + frame.line, TextAlign::centre_top, heading);
    float cumulative[GRAPH_SERIES_MOST + 1];
    const float total = pie_sums(series, row, cumulative);
    const int top = area.top + 3 * frame.line;
    const int radius = ((area.bottom - top) < (area.right - area.left) / 2 ? (area.bottom - top) : (area.right - area.left) / 2) / 2 - 4;
    const int cx = area.left + (area.right - area.left) / 3, cy = top + (area.bottom - top) / 2;
    int nonempty = 0, only = -1;
    for (int k = 0; k < series.count; ++k)
        if (cumulative[k + 1] > cumulative[k]) {
            ++nonempty;
            only = k;
        }
    const int highlight = look.pie_highlight - 1 < series.count ? look.pie_highlight - 1 : -1;
    const PieChart pie{cumulative, highlight, highlight >= 0 ? radius / 10 : 0, !look.screen};
    for (int k = 0; k < series.count && radius > 10; ++k)
        if (cumulative[k + 1] > cumulative[k])
            draw_pie_slice(s, pie, cx, cy, radius, k, series.count, nonempty, only, rgb(255, 255, 255),
                           look.colours[(k + 1) % GRAPH_COLOURS]);
    const int legend_left = cx + radius + 4 * frame.char_width;
    int legend_right = legend_left;
    for (int k = 0; k < series.count; ++k) {
        const float v = finite_or_zero(series.values[k][row]);
        char text[GRAPH_NAME_SIZE + 16];
        std::snprintf(text, sizeof text, "%6.2f%% %s", total > 0.0f && v > 0.0f ? v / total * 100.0 : 0.0,
                      series.labels[k]);
        const int ly = top + k * frame.line;
        const DrawRect box{legend_left, ly + frame.line / 4, legend_left + frame.char_width, ly + frame.line * 3 / 4};
        fill_colour_box(s, box, look.colours[(k + 1) % GRAPH_COLOURS], look);
        const int text_x = legend_left + 3 * frame.char_width / 2;
        draw_text(s, text_x, ly, TextAlign::left_top, text);
        const int right = text_x + text_extent(s, text).width;
        if (right > legend_right) legend_right = right;
    }
    if (layout)
        *layout = GraphLayout{DrawRect{}, graph_years(d), cx, cy, radius > 10 ? radius : 0, 0.0f, 0.0f, frame.line,
                              DrawRect{legend_left, top, legend_right, top + series.count * frame.line}, series.count};
}

int pie_legend_row_at(const GraphLayout& layout, int x, int y) {
    const DrawRect& l = layout.pie_legend;
    if (layout.pie_legend_rows <= 0 || layout.line <= 0 || x < l.left || x > l.right + 4 || y < l.top || y >= l.bottom)
        return -1;
    const int row = (y - l.top) / layout.line;
    return row < layout.pie_legend_rows ? row : layout.pie_legend_rows - 1;
}

int year_row_at(const GraphLayout& layout, int x, int y) {
    const DrawRect& p = layout.plot;
    if (layout.years <= 0 || x < p.left || x > p.right || y < p.top || y > p.bottom || p.right <= p.left) return -1;
    const int row = static_cast<int>(static_cast<long long>(x - p.left) * layout.years / (p.right - p.left + 1));
    return row < layout.years ? row : layout.years - 1;
}

int pie_slice_at(const GraphData& d, const GraphTabView& view, int row, const GraphLayout& layout, int x, int y) {
    if (layout.pie_radius <= 0 || graph_years(d) <= 0) return -1;
    const double dx = x - layout.pie_x, dy = y - layout.pie_y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance >= layout.pie_radius || distance < 1.0) return -1;
    static GraphSeries series;
    graph_series_of(d, view, series);
    float cumulative[GRAPH_SERIES_MOST + 1];
    const float total = pie_sums(series, clamp_row(d, row), cumulative);
    if (!(total > 0.0f)) return -1;
    double angle = std::acos(dx / distance);
    if (dy < 0.0) angle = PIE_FULL_TURN - angle;
    const double position = angle / PIE_FULL_TURN * total;
    for (int k = 0; k < series.count; ++k)
        if (cumulative[k + 1] > cumulative[k] && position <= cumulative[k + 1]) return k;
    return -1;
}

bool value_text_at(const GraphLayout& layout, int x, int y, char* text, std::size_t size) {
    const DrawRect& p = layout.plot;
    if (p.bottom <= p.top || x < p.left || x > p.right || y < p.top || y > p.bottom) return false;
    const float value = static_cast<float>(p.bottom - y) / static_cast<float>(p.bottom - p.top) * layout.axis_range +
                        layout.axis_bottom;
    graph_money_text(value, text, size);
    return true;
}

void graph_money_text(float value, char* text, std::size_t size) {
    if (!std::isfinite(value)) value = 0.0f;
    char money[64];
    std::snprintf(money, sizeof money, "%.2f", std::fabs(static_cast<double>(value)));
    format_currency_amount(money, sizeof money, 0);
    // A negative value is its money form with a minus sign in front ("-$40.00").
    std::snprintf(text, size, "%s%s", value < 0.0f && std::strcmp(money, "0") != 0 ? "-" : "", money);
}
