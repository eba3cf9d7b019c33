// The plotters' read-outs (the zone under the pointer, what a press shows, the area kept under its label), the
// pie legend's rows, the gradient fill of bars and legend boxes, and the return-data plotter's value read-out and
// legend place, on recordings of small invented graphs.
#include "plotters/graph_painter.h"
#include "plotters/graph_readout.h"
#include "plotters/return_painter.h"
#include "platform/headless/drawing_recording.h"
#include "common/helpers/currency.h"
#include "tests/graph_file_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Two years of three accounts; in year row 1 Checking holds 25, House 75 and Debt -40.
std::unique_ptr<GraphData> pie_data() {
    auto d = std::make_unique<GraphData>();
    d->year_count = 2.0f;
    d->account_count = 3;
    std::snprintf(d->account_names[0], GRAPH_NAME_SIZE, "Checking");
    std::snprintf(d->account_names[1], GRAPH_NAME_SIZE, "House");
    std::snprintf(d->account_names[2], GRAPH_NAME_SIZE, "Debt");
    d->account_values[0][0] = 10.0f;
    d->account_values[1][0] = 25.0f;
    d->account_values[1][1] = 75.0f;
    d->account_values[1][2] = -40.0f;
    d->year_summaries[0].values[0] = 40.0f;
    d->year_summaries[1].values[0] = 41.0f;
    return d;
}

const GraphTabView ACCOUNTS{GRAPH_ACCOUNTS, 0, 3, 3};

GraphLook look_of(int style, int gradient, int highlight) {
    return GraphLook{DEFAULT_GRAPH_COLOURS, 0, 0, 0, 0, 1, style, 0, 0, gradient, highlight};
}

// The pie of year row 1 drawn on surface (with slice highlight - 1 pulled out); where it lies.
GraphLayout drawn_pie(DrawSurface* surface, const GraphData& d, int highlight) {
    GraphLayout pie{};
    draw_year_pie(surface, DrawRect{0, 0, 800, 600}, d, ACCOUNTS, 1, look_of(0, 0, highlight), &pie);
    return pie;
}

}  // namespace

// The pie's legend rows name their slices; the circle, the rows and the rest are the three zones; a press on a
// row or a slice reads out its account and value, at the very centre nothing.
TEST(PlotterReadout, ZonesAndWhatAPressReadsOut) {
    set_currency_symbol_dollar();
    auto d = pie_data();
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    const GraphLayout pie = drawn_pie(surface, *d, 0);
    free_draw_surface(surface);
    ASSERT_EQ(pie.pie_legend_rows, 3);
    const int x = pie.pie_legend.left + 2, row = pie.line;
    struct Case {
        int x, y;
        GraphReadout::Zone zone;
        int slice;
        const char* name;
        const char* value;
    } const cases[] = {
        {x, pie.pie_legend.top + 1, GraphReadout::pie_legend, 0, "Checking", "$25.00"},
        {x, pie.pie_legend.top + row + row / 2, GraphReadout::pie_legend, 1, "House", "$75.00"},
        {x, pie.pie_legend.top + 2 * row, GraphReadout::pie_legend, 2, "Debt", "-40.00"},   // "$40.00", sign for "$"
        {pie.pie_x - pie.pie_radius / 2, pie.pie_y, GraphReadout::pie, 1, "House", "$75.00"},
        {pie.pie_x, pie.pie_y, GraphReadout::elsewhere, -1, "", ""},   // the centre: no slice
        {x, pie.pie_legend.bottom + 1, GraphReadout::elsewhere, -1, "", ""},
    };
    for (const Case& c : cases) {
        const GraphReadout r = graph_readout_at(*d, ACCOUNTS, look_of(0, 0, 0), pie, 1, c.x, c.y);
        EXPECT_EQ(r.zone, c.zone) << c.name << " " << c.y;
        EXPECT_EQ(r.slice, c.slice) << c.name;
        EXPECT_STREQ(r.name, c.name);
        if (c.zone != GraphReadout::elsewhere) {
            EXPECT_STREQ(r.value, c.value) << c.name;
        }
    }
    EXPECT_EQ(graph_hover_zone(pie, pie.pie_x, pie.pie_y), GraphReadout::pie);
    // The pointer's last place and zone are kept.
    for (const Case& c : cases) {
        if (c.slice < 0) continue;   // the centre lies in the pie's circle though it reads out nothing
        EXPECT_EQ(note_graph_pointer(pie, c.x, c.y), c.zone) << c.name;
        EXPECT_EQ(graph_viewer::g_cursor_x, c.x);
        EXPECT_EQ(graph_viewer::g_cursor_y, c.y);
        EXPECT_EQ(graph_viewer::g_hover_zone, c.zone) << c.name;
    }
    EXPECT_EQ(note_graph_pointer(pie, x, pie.pie_legend.bottom + 1), GraphReadout::elsewhere);
    EXPECT_EQ(graph_viewer::g_hover_zone, 100);

    // The plot reads out the value at the pointer's height in lines and flat bars, not in bars with depth.
    GraphLayout plot{};
    surface = make_recording_surface(800, 600, 96);
    draw_graph(surface, DrawRect{0, 0, 800, 600}, *d, ACCOUNTS, look_of(0, 0, 0), &plot);
    free_draw_surface(surface);
    for (int style : {0, 1, 2}) {
        const GraphReadout r =
            graph_readout_at(*d, ACCOUNTS, look_of(style, 0, 0), plot, -1, plot.plot.left + 1, plot.plot.bottom);
        EXPECT_EQ(r.zone, style == 2 ? GraphReadout::elsewhere : GraphReadout::plot) << style;
        char bottom[64];
        ASSERT_TRUE(value_text_at(plot, plot.plot.left + 1, plot.plot.bottom, bottom, sizeof bottom));
        if (style != 2) {
            EXPECT_STREQ(r.value, bottom) << "the axis bottom";
        }
    }
    EXPECT_EQ(graph_hover_zone(plot, plot.plot.left - 1, plot.plot.bottom), GraphReadout::elsewhere);

    // A press on flat bars also picks the year boundary nearest the pointer (three quarters into year 0: 1);
    // lines pick none.
    ASSERT_GT(plot.year_width, 3);
    const int three_quarters = plot.plot.left + plot.year_width * 3 / 4;
    for (int style : {0, 1}) {
        const GraphReadout r =
            graph_readout_at(*d, ACCOUNTS, look_of(style, 0, 0), plot, -1, three_quarters, plot.plot.bottom);
        EXPECT_EQ(r.year_row, style == 1 ? 1 : -1) << style;
    }
}

// The year boundary nearest x, on a plot from x = 100 with years 40 wide: the middle of a year (20 in) still
// goes to its start, a unit past it to its end.
TEST(PlotterReadout, NearestYearBoundary) {
    GraphLayout plot{};
    plot.plot = DrawRect{100, 10, 300, 200};
    plot.years = 5;
    plot.year_width = 40;
    const struct {
        int x, boundary;
    } cases[] = {{100, 0}, {119, 0}, {120, 0}, {121, 1}, {150, 1}, {161, 2}, {299, 5}};
    for (const auto& c : cases) EXPECT_EQ(nearest_year_boundary(plot, c.x), c.boundary) << c.x;
    plot.year_width = 0;
    EXPECT_EQ(nearest_year_boundary(plot, 150), 0) << "no years drawn";
}

// A pie squeezed to a few units' radius still reads out its slices and its legend.
TEST(PlotterReadout, ASmallPieStillReadsOut) {
    set_currency_symbol_dollar();
    auto d = pie_data();
    GraphLayout small{};
    for (int height = 20; height < 120 && !(small.pie_radius > 1 && small.pie_radius <= 10); ++height) {
        DrawSurface* surface = make_recording_surface(800, height, 96);
        draw_year_pie(surface, DrawRect{0, 0, 800, height}, *d, ACCOUNTS, 1, look_of(0, 0, 0), &small);
        free_draw_surface(surface);
    }
    ASSERT_GT(small.pie_radius, 1) << "no pie of a radius up to 10";
    ASSERT_LE(small.pie_radius, 10);
    const int x = small.pie_x - small.pie_radius / 2, y = small.pie_y;   // left of the centre: House
    EXPECT_EQ(graph_hover_zone(small, x, y), GraphReadout::pie);
    const GraphReadout r = graph_readout_at(*d, ACCOUNTS, look_of(0, 0, 0), small, 1, x, y);
    EXPECT_EQ(r.zone, GraphReadout::pie);
    EXPECT_STREQ(r.name, "House");
    EXPECT_EQ(graph_hover_zone(small, small.pie_legend.left + 2, small.pie_legend.top + 1), GraphReadout::pie_legend);
}

// What a label covers is copied out first (600 wide from 50 left of the label, three lines high) and copied back
// on release; a pressed legend row draws its slice pulled out.
TEST(PlotterReadout, TheAreaUnderTheLabelIsKeptAndPutBack) {
    set_currency_symbol_dollar();
    auto d = pie_data();
    DrawSurface* pane = make_recording_surface(800, 600, 96);
    const GraphLayout pie = drawn_pie(pane, *d, 0);
    const std::string plain = recording_text(pane);
    clear_recording(pane);
    drawn_pie(pane, *d, 2);
    EXPECT_NE(recording_text(pane), plain) << "House pulled out";
    clear_recording(pane);

    const DrawRect area = readout_kept_area(300, 200, 20);
    EXPECT_EQ(area.left, 250);
    EXPECT_EQ(area.right, 850);
    EXPECT_EQ(area.bottom, 260);

    const GraphReadout row = graph_readout_at(*d, ACCOUNTS, look_of(0, 0, 0), pie, 1, pie.pie_legend.left + 2,
                                              pie.pie_legend.top + 1);
    KeptReadout kept = show_graph_readout(pane, row, 300, 200, 20, "Arial");
    ASSERT_NE(kept.under, nullptr);
    EXPECT_EQ(graph_viewer::g_saved_area, 2) << "a pie-legend label's area";
    EXPECT_EQ(kept.area.left, 250) << "a legend row's label starts at the pointer";
    EXPECT_EQ(kept.area.top, 200);
    EXPECT_NE(std::string(recording_text(kept.under)).find("copy 0,0 600,60 from 250,200 850,260 copy"),
              std::string::npos)
        << recording_text(kept.under);
    const std::string label = recording_text(pane);
    EXPECT_NE(label.find("\"Arial\""), std::string::npos) << label;
    EXPECT_NE(label.find("$25.00"), std::string::npos) << label;
    clear_recording(pane);
    EXPECT_TRUE(put_back_readout(pane, kept));
    EXPECT_EQ(std::string(recording_text(pane)), "copy 250,200 850,260 from 0,0 600,60 copy\n");
    EXPECT_EQ(kept.under, nullptr);
    EXPECT_FALSE(put_back_readout(pane, kept)) << "nothing is kept twice";

    // The return plotter's value ends at (x + 1, y + 1) = (401, 301): in the label font of 20 - 4 = 16 (8 wide)
    // " $1.00 " is 7 x 8 = 56, so its box runs from 345 to 401 with its top at 301. The kept area starts 50 left
    // of the label, at the pointer's height, and is three text heights of the graph (3 x 18 = 54) high.
    clear_recording(pane);
    kept = show_value_label(pane, "$1.00", 400, 300, 20, 18, "Arial");
    ASSERT_NE(kept.under, nullptr);
    EXPECT_EQ(kept.area.left, 400 - 56 - 50);
    EXPECT_EQ(kept.area.top, 300);
    EXPECT_EQ(kept.area.bottom, 300 + 3 * 18);
    EXPECT_EQ(kept.area.right - kept.area.left, READOUT_KEPT_WIDTH);
    EXPECT_NE(std::string(recording_text(pane)).find("345,301 401,"), std::string::npos) << recording_text(pane);
    put_back_readout(pane, kept);
    free_draw_surface(pane);
}

// With the program's read-out bitmap made, a label's area is kept in it and it outlives the read-out; an area
// taller than it (three lines of 100) gets a bitmap of its own.
TEST(PlotterReadout, TheProgramsBitmapHoldsWhatALabelCovers) {
    DrawSurface* pane = make_recording_surface(800, 600, 96);
    g_readout_bitmap = make_memory_surface(pane, READOUT_KEPT_WIDTH, READOUT_BITMAP_HEIGHT);
    ASSERT_NE(g_readout_bitmap, nullptr);
    KeptReadout kept = show_value_label(pane, "$1.00", 400, 300, 20, 20, "Arial");
    EXPECT_EQ(kept.under, g_readout_bitmap);
    EXPECT_TRUE(put_back_readout(pane, kept));
    EXPECT_EQ(kept.under, nullptr);
    clear_recording(g_readout_bitmap);   // still the program's: it takes the next label's area
    kept = show_value_label(pane, "$2.00", 400, 300, 100, 100, "Arial");
    ASSERT_NE(kept.under, nullptr);
    EXPECT_NE(kept.under, g_readout_bitmap) << "300 units high do not fit into 240";
    EXPECT_TRUE(put_back_readout(pane, kept));
    free_draw_surface(g_readout_bitmap);
    g_readout_bitmap = nullptr;
    free_draw_surface(pane);
}

// Money of a negative read-out: the money form of its size with the sign over the currency sign.
TEST(PlotterReadout, NegativeMoneyTakesTheCurrencySignsPlace) {
    set_currency_symbol_dollar();
    struct Case {
        float value;
        const char* text;
    } const cases[] = {{-40.0f, "-40.00"}, {-1234.5f, "-1,234.50"}, {40.0f, "$40.00"}};
    for (const Case& c : cases) {
        char text[64];
        graph_money_text(c.value, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.value;
    }
}

// A plot value's label ends at the pointer on the pointer's own line; a slice's tip ends there one line up, its
// text in the colour under the pointer; a legend row's starts there.
TEST(PlotterReadout, WhereEachLabelLiesAndTheSlicesTextColour) {
    set_currency_symbol_dollar();
    auto d = pie_data();
    DrawSurface* pane = make_recording_surface(800, 600, 96);
    GraphLayout plot{};
    draw_graph(pane, DrawRect{0, 0, 800, 600}, *d, ACCOUNTS, look_of(0, 0, 0), &plot);
    const int x = plot.plot.left + 40, y = plot.plot.bottom - 10;
    const GraphReadout value = graph_readout_at(*d, ACCOUNTS, look_of(0, 0, 0), plot, -1, x, y);
    ASSERT_EQ(value.zone, GraphReadout::plot);
    graph_viewer::g_saved_area = 2;
    KeptReadout kept = show_graph_readout(pane, value, x, y, 20, "Arial");
    EXPECT_EQ(graph_viewer::g_saved_area, 1) << "the area left of the pointer";
    EXPECT_EQ(kept.area.top, y) << "the pointer's line, not the one above";
    put_back_readout(pane, kept);

    const GraphLayout pie = drawn_pie(pane, *d, 0);
    const int px = pie.pie_x - pie.pie_radius / 2, py = pie.pie_y;   // inside House's slice
    const GraphReadout slice = graph_readout_at(*d, ACCOUNTS, look_of(0, 0, 0), pie, 1, px, py);
    ASSERT_EQ(slice.zone, GraphReadout::pie);
    fill_rect(pane, DrawRect{px - 2, py - 2, px + 2, py + 2}, rgb(0x12, 0x34, 0x56));   // the slice's colour
    clear_recording(pane);
    graph_viewer::g_saved_area = 2;
    kept = show_graph_readout(pane, slice, px, py, 20, "Arial");
    EXPECT_EQ(graph_viewer::g_saved_area, 1) << "a slice's tip, left of the pointer";
    EXPECT_EQ(kept.area.top, py - 20) << "one line up";
    const std::string drawn = recording_text(pane);
    const std::size_t colour = drawn.find("text_colour #123456"), text = drawn.find("\"House");
    EXPECT_NE(colour, std::string::npos) << drawn;
    EXPECT_LT(colour, text) << drawn;
    put_back_readout(pane, kept);
    free_draw_surface(pane);
}

// With the gradient, bars and legend boxes ramp from white to their colour; without it they are flat.
TEST(PlotterGradient, BarsAndLegendBoxesRampFromWhite) {
    auto d = pie_data();
    std::string drawn[2];
    for (int gradient : {0, 1}) {
        DrawSurface* surface = make_recording_surface(800, 600, 96);
        draw_graph(surface, DrawRect{0, 0, 800, 600}, *d, ACCOUNTS, look_of(1, gradient, 0));
        drawn[gradient] = recording_text(surface);
        free_draw_surface(surface);
    }
    EXPECT_GT(count_of(drawn[1], "fill "), 3 * count_of(drawn[0], "fill ")) << "strips of a ramp";
    EXPECT_EQ(count_of(drawn[1], "frame "), count_of(drawn[0], "frame ")) << "the same bars";
    EXPECT_GT(count_of(drawn[1], "#FFFFFF\n"), count_of(drawn[0], "#FFFFFF\n")) << "each ramp starts white";
}

// The return plotter's read-out: the axis value at the pointer's height, as a percent or as money without cents.
TEST(ReturnReadout, ValueAtThePointersHeight) {
    set_currency_symbol_dollar();
    const ReturnLayout returns{DrawRect{100, 100, 200, 200}, -16.0f, 40.0f, 16};
    const ReturnLayout money{DrawRect{100, 100, 200, 200}, -1000.0f, 251000.0f, 16};
    struct Case {
        const ReturnLayout* layout;
        int other_data, y;
        const char* text;
    } const cases[] = {
        {&returns, 0, 200, "-16.00% "}, {&returns, 0, 100, "24.00% "}, {&returns, 0, 150, "4.00% "},
        {&money, 1, 100, "$250,000"},   {&money, 1, 200, "-$1,000"},
    };
    for (const Case& c : cases) {
        char text[64] = "";
        ASSERT_TRUE(return_value_text_at(*c.layout, c.other_data, 150, c.y, text, sizeof text)) << c.text;
        EXPECT_STREQ(text, c.text);
    }
    char text[64];
    EXPECT_FALSE(return_value_text_at(returns, 0, 99, 150, text, sizeof text));
    EXPECT_FALSE(return_value_text_at(returns, 0, 150, 201, text, sizeof text));
}

// 'N' hides the legend, 'L' brings it back under or over the bars; the drawing leaves its plot for the pointer.
TEST(ReturnReadout, TheLegendsPlaceAndThePlotLeft) {
    auto d = std::make_unique<ReturnData>();
    d->file_count = 1;
    d->rows[0] = 3;
    d->values[0][0] = 1.0f;
    d->values[1][0] = 2.0f;
    d->values[2][0] = 3.0f;
    std::snprintf(d->labels[0], RETURN_ENTRY_SIZE, "Stocks");
    d->data_loaded = 1;
    struct Case {
        int after, hidden;
    } const cases[] = {{0, 0}, {1, 0}, {0, 1}};
    for (const Case& c : cases) {
        DrawSurface* surface = make_recording_surface(800, 600, 96);
        ReturnLayout layout{};
        draw_return_graph(surface, DrawRect{0, 0, 800, 600}, *d,
                          ReturnLook{DEFAULT_GRAPH_COLOURS, 0, 0, 1, 1, c.after, c.hidden}, &layout);
        const std::string drawn = recording_text(surface);
        const std::size_t legend = drawn.find("\"Stocks\""), bar = drawn.rfind("frame ");   // the last bar
        EXPECT_EQ(legend == std::string::npos, c.hidden == 1);
        if (!c.hidden) {
            EXPECT_EQ(legend > bar, c.after == 1) << "the legend over the bars only when asked";
        }
        EXPECT_GT(layout.plot.right, layout.plot.left);
        EXPECT_GT(layout.line, 0);
        free_draw_surface(surface);
    }
}
