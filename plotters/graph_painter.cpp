// The graph viewer's painter.
#include "plotters/graph_painter.h"

#include "planner/graphs/axis_labels.h"
#include "planner/graphs/axis_scale.h"
#include "plotters/plotter_frame.h"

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

}  // namespace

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

void draw_graph(DrawSurface* s, DrawRect area, const GraphData& d, const GraphTabView& view, const GraphLook& look) {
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
    for (int k = 0; k < series.count; ++k)
        for (int yr = 0; yr < years; ++yr) {
            const float v = finite_or_zero(series.values[k][yr]);
            if (v > maximum) maximum = v;
            if (v < minimum) minimum = v;
        }
    const AxisScale scale = compute_axis_values(minimum, maximum, false);
    int label_width = 0;
    for (int step = 0; step <= 10; ++step) {
        char label[AXIS_LABEL_SIZE];
        if (format_axis_label(scale.bottom + scale.step * static_cast<float>(step), false, label, sizeof label)) {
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

    // Axes, grid and y labels.
    const int height = plot.bottom - plot.top;
    set_pen(s, PenStyle::dot, 1, look.colours[11]);
    for (int step = 0; step <= 10; ++step) {
        const int gy = plot.bottom - height * step / 10;
        draw_line(s, plot.left, gy, plot.right, gy);
        char label[AXIS_LABEL_SIZE];
        if (format_axis_label(scale.bottom + scale.step * static_cast<float>(step), false, label, sizeof label))
            draw_text(s, plot.left - char_width / 2, gy - line / 2, TextAlign::right_top, label);
    }
    set_pen(s, PenStyle::solid, 1, rgb(0, 0, 0));
    draw_line(s, plot.left, plot.top, plot.left, plot.bottom);
    draw_line(s, plot.left, plot.bottom, plot.right, plot.bottom);
    if (years <= 0) return;

    // X labels: ages or calendar years, every stride-th one.
    const int width = plot.right - plot.left;
    auto x_of = [&](int row) { return years == 1 ? plot.left + width / 2 : plot.left + width * row / (years - 1); };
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
    static DrawPoint points[GRAPH_YEARS_MAX];
    for (int k = 0; k < series.count; ++k) {
        const Colour colour = look.colours[(k + 1) % GRAPH_COLOURS];
        set_pen(s, PenStyle::solid, 1 + look.line_width_level, colour);
        for (int row = 0; row < years; ++row) points[row] = DrawPoint{x_of(row), y_of(series.values[k][row])};
        if (years > 1) draw_polyline(s, points, years);
        const int ly = plot.top + k * line;
        fill_rect(s, DrawRect{plot.right + char_width, ly + line / 4, plot.right + 2 * char_width, ly + line * 3 / 4},
                  colour);
        draw_text(s, plot.right + 5 * char_width / 2, ly, TextAlign::left_top, series.labels[k]);
    }
}
