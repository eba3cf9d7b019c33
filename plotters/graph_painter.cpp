// The graph viewer's painter.
#include "plotters/graph_painter.h"

#include "common/drawing/currency_amount.h"
#include "common/drawing/pie_slice.h"
#include "plotters/graph_command_line.h"
#include "plotters/plotter_layout.h"
#include "plotters/plotter_legends.h"
#include "plotters/plotter_series.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

DrawSurface* g_drawing_dc = nullptr;

FontSpec graph_viewer::g_graph_font = {};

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

// The fields of a summary kind's value range: the maximum over the first list, the minimum over the second.
struct RangeFields {
    int maximum[6];
    int maximum_count;
    int minimum[6];
    int minimum_count;
};
const RangeFields NET_WORTH_RANGE = {{6, 2, 1, 3, 4, 5}, 6, {6, 2, 1, 3, 4, 5}, 6};
const RangeFields IN_OUT_RANGE = {{7, 11}, 2, {7, 11}, 2};
const RangeFields INCOMING_RANGE = {{7}, 1, {7, 8, 9, 10, 16}, 5};
const RangeFields OUTGOING_RANGE = {{11}, 1, {11}, 1};

template <std::size_t N>
void summary_series(const GraphData& d, const SummarySeries (&table)[N], GraphSeries& out) {
    const int years = graph_years(d);
    for (const SummarySeries& s : table) {
        out.labels[out.count] = s.label;
        for (int y = 0; y < years; ++y) out.values[out.count][y] = d.year_summaries[y].values[s.field];
        ++out.count;
    }
}

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

float sum_plotter_group_for_year(const GraphData& d, int row, int group) {
    float sum = 0.0f;
    for (int a = 0; a < d.account_count; ++a)
        if (d.account_group[a] == group) sum += finite_or_zero(d.account_values[row][a]);
    return sum;
}

float sum_plotter_asset_class_for_year(const GraphData& d, int row, int k) {
    float sum = 0.0f;
    for (int a = 0; a < d.account_count; ++a)
        sum += static_cast<float>(finite_or_zero(d.account_values[row][a]) *
                                  (finite_or_zero(d.allocations[a][k]) * 0.01));
    return sum;
}

// The series painters by graph: accounts (a line each, or bars of a year stacked at one place) and categories
// (net worth, incoming, outgoing, groups, classes), whose lines follow the line-width level.
void draw_plotter_account_line(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v, int k,
                               const GraphLook& look) {
    draw_plotter_series_line(s, g, v, k, plotter_account_pen_width(look.screen, look.preview));
}
void draw_plotter_category_series(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v, int k,
                                  const GraphLook& look) {
    draw_plotter_series_line(s, g, v, k, plotter_category_pen_width(look.line_width_level, look.screen, look.preview));
}
void draw_plotter_stacked_bars(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v,
                               const GraphLook& look) {
    draw_plotter_flat_bars(s, g, v, look.gradient_fill);
}
void draw_plotter_category_bars(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v,
                                const GraphLook& look) {
    draw_plotter_flat_bars(s, g, v, look.gradient_fill);
}
void draw_plotter_stacked_3d_bars(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v,
                                  const GraphLook& look) {
    draw_plotter_3d_bars(s, g, v, look.gradient_fill, false);
}
void draw_plotter_category_3d_bars(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v,
                                   const GraphLook& look) {
    draw_plotter_3d_bars(s, g, v, look.gradient_fill, true);
}

bool named_series(const char* name) { return std::strlen(name) >= 2; }

constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour WHITE = rgb(255, 255, 255);
constexpr Colour PIE_SHADOW = rgb(119, 119, 119);

Colour entry(const GraphLook& look, int k) {
    return look.colours[((k % GRAPH_COLOURS) + GRAPH_COLOURS) % GRAPH_COLOURS];
}

int printer_of(const GraphLook& look) { return !look.screen && !look.preview; }

// What every drawing does first: a transparent background, 4 units off the top and the shadowed frame on
// screen, the font (Courier or Arial) a 25th of the graph's height, black text.
DrawRect start_drawing(DrawSurface* s, DrawRect area, const GraphLook& look) {
    set_background(s, BackgroundMode::transparent, look.screen ? entry(look, 12) : WHITE);
    if (look.screen) {
        area.top += 4;
        draw_plotter_shadowed_frame(s, area.left + 2, area.top + 3, area.right - 9, area.bottom - 9, true);
        set_background(s, BackgroundMode::transparent, entry(look, 12));
    }
    FontSpec& font = graph_viewer::g_graph_font;
    font = FontSpec{};
    font.height = (area.bottom - area.top) / 25;
    if (font.height < 1) font.height = 1;
    font.weight = 400;
    font.pitch_and_family = 1;
    std::snprintf(font.face, sizeof font.face, "%s", graph_face_is_arial() ? "Arial" : "Courier");
    set_font(s, font);
    set_text_colour(s, BLACK);
    return area;
}

// The whole ages of the year rows for the axis labels.
void ages_of(const GraphData& d, int (&ages)[GRAPH_YEARS_MAX]) {
    const int years = graph_years(d);
    for (int r = 0; r < years; ++r) ages[r] = static_cast<int>(finite_or_zero(d.year_summaries[r].values[0]));
}

const RangeFields* range_fields_of(int32_t kind) {
    switch (kind) {
    case GRAPH_NET_WORTH: return &NET_WORTH_RANGE;
    case GRAPH_INCOMING_OUTGOING: return &IN_OUT_RANGE;
    case GRAPH_INCOMING: return &INCOMING_RANGE;
    case GRAPH_OUTGOING: return &OUTGOING_RANGE;
    default: return nullptr;
    }
}

// The value range of the graph: the kind's range fields for kinds 1 to 4, else every series; both from 0.
void value_range(const GraphData& d, const GraphTabView& view, const GraphSeries& series, float* minimum,
                 float* maximum) {
    *minimum = 0.0f;
    *maximum = 0.0f;
    const int years = graph_years(d);
    if (const RangeFields* fields = range_fields_of(view.kind)) {
        for (int y = 0; y < years; ++y) {
            for (int i = 0; i < fields->maximum_count; ++i) {
                const float v = finite_or_zero(d.year_summaries[y].values[fields->maximum[i]]);
                if (v > *maximum) *maximum = v;
            }
            for (int i = 0; i < fields->minimum_count; ++i) {
                const float v = finite_or_zero(d.year_summaries[y].values[fields->minimum[i]]);
                if (v < *minimum) *minimum = v;
            }
        }
        return;
    }
    for (int k = 0; k < series.count; ++k)
        for (int y = 0; y < years; ++y) {
            const float v = finite_or_zero(series.values[k][y]);
            if (v > *maximum) *maximum = v;
            if (v < *minimum) *minimum = v;
        }
}

}  // namespace

int32_t next_chart_style(int32_t style, int years) {
    if (style == 0) return 1;
    if (style == 1) return years >= 3 ? 2 : 0;
    return 0;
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
            if (!named_series(d.group_names[g])) continue;
            out.labels[out.count] = d.group_names[g];
            for (int y = 0; y < years; ++y) out.values[out.count][y] = sum_plotter_group_for_year(d, y, g);
            ++out.count;
        }
        return;
    case GRAPH_ALLOCATIONS:
        for (int k = 0; k < GRAPH_ASSET_CLASSES; ++k) {
            if (!named_series(d.asset_class_names[k])) continue;
            out.labels[out.count] = d.asset_class_names[k];
            for (int y = 0; y < years; ++y) out.values[out.count][y] = sum_plotter_asset_class_for_year(d, y, k);
            ++out.count;
        }
        return;
    default: return;
    }
}

void pie_slices_of(const GraphData& d, const GraphTabView& view, int row, GraphPieSlices& out) {
    out.count = 0;
    const int years = graph_years(d);
    if (years <= 0) return;
    row = row < 0 ? 0 : row >= years ? years - 1 : row;
    auto add = [&out](const char* label, float value, int colour_entry) {
        out.labels[out.count] = label;
        out.values[out.count] = finite_or_zero(value);
        out.colour_entries[out.count] = colour_entry;
        ++out.count;
    };
    // The totals of net worth, incoming and outgoing are no slices: slice k has its graph's entry k + 2.
    auto parts = [&](const auto& table) {
        for (std::size_t i = 1; i < sizeof table / sizeof table[0]; ++i)
            add(table[i].label, d.year_summaries[row].values[table[i].field], out.count + 2);
    };
    switch (view.kind) {
    case GRAPH_NET_WORTH: parts(NET_WORTH); return;
    case GRAPH_INCOMING: parts(INCOMING); return;
    case GRAPH_OUTGOING: parts(OUTGOING); return;
    case GRAPH_INCOMING_OUTGOING:
        for (const SummarySeries& s : IN_OUT) add(s.label, d.year_summaries[row].values[s.field], out.count + 1);
        return;
    default: {
        static GraphSeries series;
        graph_series_of(d, view, series);
        for (int k = 0; k < series.count; ++k) add(series.labels[k], series.values[k][row], k + 1);
        return;
    }
    }
}

void draw_graph(DrawSurface* s, DrawRect area, const GraphData& d, const GraphTabView& view, const GraphLook& look,
                GraphLayout* layout) {
    if (layout) *layout = GraphLayout{};
    static GraphSeries series;
    graph_series_of(d, view, series);
    const int years = graph_years(d);
    area = start_drawing(s, area, look);
    if (!graph_kind_heading(view.kind)[0]) return;   // a kind without a graph draws nothing more
    float minimum = 0.0f, maximum = 0.0f;
    value_range(d, view, series, &minimum, &maximum);
    const AxisScale scale = compute_plotter_axis_scale(minimum, maximum);
    PlotterGeometry g = lay_out_plotter_plot(s, area, printer_of(look), scale, years);
    draw_plotter_titles(s, g, graph_kind_heading(view.kind), d.value_note_hidden ? "" : d.value_note, d.captions,
                        false);
    const int style = look.chart_style == 2 && years < 3 ? 1 : look.chart_style;
    static int ages[GRAPH_YEARS_MAX];
    ages_of(d, ages);
    if (style == 2) {
        draw_plotter_x_axis_for_bars(s, g);
        if (g.printer) g.legend_top = g.wall_top;
    } else {
        draw_plotter_x_axis_for_lines(s, g);
        draw_plotter_axis_labels(s, g, ages, look.year_mode, look.birth_year, look.birthday_ahead);
    }
    if (layout)
        *layout = GraphLayout{DrawRect{g.plot_left, g.plot_bottom - g.plot_height, g.plot_left + g.plot_width,
                                       g.plot_bottom},
                              years, 0, 0, 0, scale.bottom, scale.range, g.line, DrawRect{}, 0, g.year_width};
    if (years <= 0) return;

    Colour colours[GRAPH_SERIES_MOST];
    for (int k = 0; k < series.count; ++k) colours[k] = entry(look, k + 1);
    const PlotterLegendLook legend{colours, look.gradient_fill, graph_viewer::g_legend_pad_blanks, look.screen};
    const bool named = view.kind == GRAPH_ACCOUNTS || view.kind == GRAPH_GROUPS || view.kind == GRAPH_ALLOCATIONS;
    auto draw_legend = [&] {
        if (look.legend_hidden) return;
        if (named) draw_plotter_group_legend(s, g, legend, series.labels, series.count);
        else draw_plotter_series_legend(s, g, legend, series.labels, series.count);
    };
    if (!look.legend_after) draw_legend();
    const PlotterSeriesValues values{&series.values[0][0], GRAPH_YEARS_MAX, series.count, colours};
    const bool accounts = view.kind == GRAPH_ACCOUNTS;
    if (style == 0) {
        for (int k = 0; k < series.count; ++k) {
            if (accounts) draw_plotter_account_line(s, g, values, k, look);
            else draw_plotter_category_series(s, g, values, k, look);
        }
    } else if (style == 1) {
        if (accounts) draw_plotter_stacked_bars(s, g, values, look);
        else draw_plotter_category_bars(s, g, values, look);
    } else {
        if (accounts) draw_plotter_stacked_3d_bars(s, g, values, look);
        else draw_plotter_category_3d_bars(s, g, values, look);
        draw_plotter_axis_labels(s, g, ages, look.year_mode, look.birth_year, look.birthday_ahead);
    }
    if (look.legend_after) draw_legend();
}

namespace {

int clamp_row(const GraphData& d, int row) {
    const int years = graph_years(d);
    if (row >= years) row = years - 1;
    return row < 0 ? 0 : row;
}

// The running sums of the slices: a slice of 0 or less adds nothing (entry 0 is 0).
float pie_sums(const GraphPieSlices& slices, float (&cumulative)[GRAPH_SERIES_MOST + 1]) {
    cumulative[0] = 0.0f;
    for (int k = 0; k < slices.count; ++k) {
        const float sum = cumulative[k] + (slices.values[k] > 0.0f ? slices.values[k] : 0.0f);
        cumulative[k + 1] = std::isfinite(sum) ? sum : FLT_MAX;   // huge slices stay finite angles
    }
    return cumulative[slices.count];
}

void format_plotter_money_label(float value, char* text, std::size_t size) {
    char money[64];
    std::snprintf(money, sizeof money, "%.2f", static_cast<double>(value));
    format_currency_amount(money, sizeof money, 0);
    std::snprintf(text, size, "%s", money);
}

DrawRect circle_box(int x, int y, int r) { return DrawRect{x - r, y - r, x + r, y + r}; }

// The pie of the slices (running sums in cumulative, total the last) centred at (cx, cy): a grey shadow 3 units
// down and right, each non-empty slice in its colour (with the gradient a rim fading to white), the slice of a
// pressed legend row pulled out.
void draw_plotter_pie_chart(DrawSurface* s, const GraphPieSlices& slices, const float* cumulative, float total, int cx,
                            int cy, int radius, const GraphLook& look) {
    const int n = slices.count;
    int nonempty = 0, only = -1;
    for (int k = 0; k < n; ++k)
        if (cumulative[k + 1] > cumulative[k]) {
            ++nonempty;
            only = k;
        }
    if (total > 0.0f && radius > 0) {
        set_pen(s, PenStyle::solid, 1, PIE_SHADOW);
        set_solid_brush(s, PIE_SHADOW);
        draw_ellipse(s, circle_box(cx + 3, cy + 3, radius));
    }
    const PieChart plain{cumulative, -1, 0, printer_of(look) != 0};
    for (int k = 0; k < n && radius > 0; ++k) {
        if (!(cumulative[k + 1] > cumulative[k])) continue;
        const Colour colour = entry(look, slices.colour_entries[k]);
        if (look.gradient_fill) {
            // A solid rim of a quarter of the radius, fading to white inside it.
            draw_pie_slice(s, plain, cx, cy, radius, k, n, nonempty, only, colour, colour);
            draw_pie_slice(s, plain, cx, cy, radius - radius / 4, k, n, nonempty, only, WHITE, colour);
            continue;
        }
        if (!(total > 10.0f)) continue;
        set_pen(s, PenStyle::solid, 1, BLACK);
        set_solid_brush(s, colour);
        if (nonempty == 1) {
            draw_ellipse(s, circle_box(cx, cy, radius));
            continue;
        }
        const double a0 = static_cast<double>(cumulative[k]) / total * PIE_FULL_TURN;
        const double a1 = static_cast<double>(cumulative[k + 1]) / total * PIE_FULL_TURN;
        const DrawPoint p0 = pie_point(cx, cy, a0, radius), p1 = pie_point(cx, cy, a1, radius);
        if (p0.x != p1.x || p0.y != p1.y) draw_pie(s, circle_box(cx, cy, radius), p1, p0);
    }
    // A pressed legend row pulls its slice out.
    const int highlight = look.pie_highlight - 1;
    if (highlight >= 0 && highlight < n) {
        const PieChart pulled{cumulative, highlight, 10, printer_of(look) != 0};
        const Colour colour = entry(look, slices.colour_entries[highlight]);
        draw_pie_slice(s, pulled, cx, cy, radius, highlight, n, nonempty, only, colour, colour);
    }
}

}  // namespace

void draw_year_pie(DrawSurface* s, DrawRect area, const GraphData& d, const GraphTabView& view, int row,
                   const GraphLook& look, GraphLayout* layout) {
    if (layout) *layout = GraphLayout{};
    area = start_drawing(s, area, look);
    PlotterGeometry g = lay_out_plotter_plot(s, area, printer_of(look), AxisScale{0.0f, 1.0f, 0.1f}, 0);
    draw_plotter_titles(s, g, "", d.value_note_hidden ? "" : d.value_note, d.captions, true);
    if (graph_years(d) <= 0) return;
    row = clamp_row(d, row);
    GraphPieSlices slices;
    pie_slices_of(d, view, row, slices);
    float cumulative[GRAPH_SERIES_MOST + 1];
    const float total = pie_sums(slices, cumulative);
    const int n = slices.count, c = g.char_width, L = g.line;
    const int left = area.left, top = area.top;
    const bool shares = view.kind != GRAPH_INCOMING_OUTGOING;

    // The legend at the top left: a line per slice, its share and the total.
    int widest = 0;
    for (int k = 0; k < n; ++k) {
        const int w = text_extent(s, slices.labels[k]).width;
        if (w > widest) widest = w;
    }
    char total_text[96], money[64];
    format_plotter_money_label(total, money, sizeof money);
    std::snprintf(total_text, sizeof total_text, "Total = %s", money);
    int legend_width = widest + 2 * c;
    if (shares) legend_width += text_extent(s, "%100.00%").width;
    const int total_width = text_extent(s, total_text).width;
    if (total_width > legend_width) legend_width = total_width;
    for (int k = 0; k < n; ++k) {
        const int y = top + (k + 1) * L;
        char label[GRAPH_NAME_SIZE + 4];
        std::snprintf(label, sizeof label, " %s", slices.labels[k]);
        draw_plotter_colour_box(s, DrawRect{left + 6, y, left + c + c / 2 + 6, top + (k + 2) * L - 1},
                                entry(look, slices.colour_entries[k]), look.gradient_fill);
        draw_text(s, left + 2 * c + 2, y, TextAlign::left_top, label);
        if (!shares) continue;
        const float share = cumulative[k + 1] - cumulative[k];
        char percent[32];
        std::snprintf(percent, sizeof percent, "% 6.2f%%", total > 0.0f ? share / total * 100.0 : 0.0);
        draw_text(s, left + widest + 4 * c + 4, y, TextAlign::left_top, percent);
    }
    if (shares) draw_text(s, left + 12, top + (n + 1) * L, TextAlign::left_top, total_text);
    const int frame_height = shares ? (n + 1) * L + 4 : n * L + 4;
    draw_plotter_shadowed_frame(s, left + 6, top + L - 3, legend_width + 4, frame_height, true);

    // The pie beside the legend, or below it where there is more room.
    const int graph_width = area.right - area.left, graph_height = area.bottom - area.top;
    const int legend_right = left + 6 + legend_width + 4;
    const int legend_bottom = top + L - 3 + frame_height;
    const int legend_height = legend_bottom - top;
    int cx, cy, radius;
    if (graph_height - legend_height - 3 * L < graph_width - legend_width) {
        const int free_width = area.right - legend_right;
        cx = (legend_right + area.right) / 2;
        cy = (area.top + area.bottom) / 2;
        radius = (free_width < graph_height ? free_width : graph_height) / 2 - 2 * L;
    } else {
        const int free_height = area.bottom - legend_bottom;
        cx = (area.left + area.right) / 2;
        cy = (legend_bottom + area.bottom) / 2;
        radius = (graph_width < free_height ? graph_width : free_height) / 2 - 3 * L;
    }
    if (radius < 0) radius = 0;
    draw_plotter_pie_chart(s, slices, cumulative, total, cx, cy, radius, look);
    const int age = static_cast<int>(finite_or_zero(d.year_summaries[row].values[0]));
    char year[32];
    if (look.year_mode) std::snprintf(year, sizeof year, "Year %d", age + look.birth_year + look.birthday_ahead);
    else std::snprintf(year, sizeof year, "Age %d", age);
    draw_text(s, cx, cy + radius + 4, TextAlign::centre_top, year);
    if (g.printer)
        draw_text(s, (area.left + area.right) / 2, area.top, TextAlign::centre_top,
                  view.kind == GRAPH_INCOMING_OUTGOING ? "INCOMING/OUTGOING" : graph_kind_heading(view.kind));
    if (layout)
        *layout = GraphLayout{DrawRect{}, graph_years(d), cx, cy, radius, 0.0f, 0.0f, L,
                              DrawRect{left + 4, top + L, legend_right, top + (n + 1) * L}, n, 0};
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
    if (layout.years <= 0 || layout.year_width <= 0 || x < p.left || x > p.right || y < p.top || y > p.bottom)
        return -1;
    const int row = (x + layout.year_width - p.left) / layout.year_width - 1;
    return row < layout.years ? row : layout.years - 1;
}

int nearest_year_boundary(const GraphLayout& layout, int x) {
    if (layout.year_width <= 0) return 0;
    const int into = x - layout.plot.left;
    const int year = into / layout.year_width;
    return 2 * (into - year * layout.year_width) > layout.year_width ? year + 1 : year;
}

int pie_slice_at(const GraphData& d, const GraphTabView& view, int row, const GraphLayout& layout, int x, int y) {
    if (layout.pie_radius <= 0 || graph_years(d) <= 0) return -1;
    const double dx = x - layout.pie_x, dy = y - layout.pie_y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance >= layout.pie_radius || distance < 1.0) return -1;
    GraphPieSlices slices;
    pie_slices_of(d, view, clamp_row(d, row), slices);
    float cumulative[GRAPH_SERIES_MOST + 1];
    const float total = pie_sums(slices, cumulative);
    if (!(total > 0.0f)) return -1;
    double angle = std::acos(dx / distance);
    if (dy < 0.0) angle = PIE_FULL_TURN - angle;
    const double position = angle / PIE_FULL_TURN * total;
    for (int k = 0; k < slices.count; ++k)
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
    // A negative value is the money form of its size with the sign in place of the currency sign ("-40.00");
    // a form that starts with a digit keeps it and takes the sign in front.
    const bool negative = value < 0.0f && std::strcmp(money, "0") != 0;
    if (negative && money[0] != '\0' && !std::isdigit(static_cast<unsigned char>(money[0])))
        money[0] = '-';
    std::snprintf(text, size, "%s%s", negative && money[0] != '-' ? "-" : "", money);
}
