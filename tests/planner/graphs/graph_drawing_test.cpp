// The graphs' colour ramps, pie slices and plot geometry, drawn into the recording surface.
#include "common/drawing/gradient_fill.h"
#include "planner/graphs/pie_readout.h"
#include "common/drawing/pie_slice.h"
#include "planner/graphs/plot_layout.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Surface {
    DrawSurface* s = make_recording_surface(800, 600, 96);
    ~Surface() { free_draw_surface(s); }
    std::vector<std::string> lines(const char* starting) const {
        std::vector<std::string> out;
        std::istringstream in(recording_text(s));
        for (std::string line; std::getline(in, line);)
            if (line.rfind(starting, 0) == 0) out.push_back(line);
        return out;
    }
};

std::string fill_line(int l, int t, int r, int b, Colour c) {
    char text[64];
    std::snprintf(text, sizeof text, "fill %d,%d %d,%d #%02X%02X%02X", l, t, r, b, c & 0xFF, (c >> 8) & 0xFF,
                  (c >> 16) & 0xFF);
    return text;
}

constexpr Colour WHITE = 0xFFFFFF;
constexpr Colour BLUE = rgb(0, 0, 255);

}  // namespace

TEST(GraphDrawing, RectGradientRampsEachColumn) {
    Surface d;
    fill_rect_gradient(d.s, {0, 0, 101, 10}, WHITE, BLUE, false);
    auto fills = d.lines("fill ");
    ASSERT_EQ(fills.size(), 102u) << "the solid fill, then one strip per column";
    EXPECT_EQ(fills[0], fill_line(0, 0, 101, 10, BLUE));
    EXPECT_EQ(fills[1], fill_line(0, 0, 1, 10, WHITE));
    EXPECT_EQ(fills[51], fill_line(50, 0, 51, 10, rgb(127, 127, 255))) << "-127.5 rounds away from zero";
    EXPECT_EQ(fills[101], fill_line(100, 0, 101, 10, BLUE));
}

TEST(GraphDrawing, RectGradientEdges) {
    struct {
        DrawRect r;
        bool vertical;
        std::vector<std::string> expected;
    } cases[] = {
        {{5, 0, 6, 10}, false, {fill_line(5, 0, 6, 10, BLUE), fill_line(5, 0, 6, 10, WHITE)}},
        {{0, 0, 0, 10}, false, {fill_line(0, 0, 0, 10, BLUE)}},
        // A bar given upside down is filled between its edges.
        {{0, 12, 4, 10}, true, {fill_line(0, 10, 4, 12, BLUE), fill_line(0, 10, 4, 11, WHITE), fill_line(0, 11, 4, 12, BLUE)}},
    };
    for (const auto& c : cases) {
        Surface d;
        fill_rect_gradient(d.s, c.r, WHITE, BLUE, c.vertical);
        EXPECT_EQ(d.lines("fill "), c.expected) << c.r.left << "," << c.r.top;
    }
}

TEST(GraphDrawing, SplitGradientRampsTheFirstHalf) {
    Surface d;
    fill_split_gradient(d.s, {0, 0, 11, 4}, WHITE, BLUE, false);
    auto fills = d.lines("fill ");
    // Solid and 5 strips over the first 5 columns, solid and 6 strips over the last 6.
    ASSERT_EQ(fills.size(), 1u + 5 + 1 + 6);
    EXPECT_EQ(fills[1], fill_line(0, 0, 1, 4, WHITE));
    EXPECT_EQ(fills[5], fill_line(4, 0, 5, 4, BLUE)) << "the fifth column is already the end colour";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(fills[7 + i], fill_line(5 + i, 0, 6 + i, 4, BLUE));
}

TEST(GraphDrawing, RegionGradientIsClippedToThePolygon) {
    Surface d;
    const DrawPoint triangle[] = {{10, 10}, {30, 10}, {10, 40}};
    fill_region_gradient(d.s, triangle, 3, WHITE, BLUE, RegionRamp::full);
    std::string text = recording_text(d.s);
    EXPECT_EQ(text.rfind("save\nclip polygon 10,10 30,10 10,40\nfill 10,10 30,40 #0000FF\n", 0), 0u) << text;
    EXPECT_NE(text.find("restore\n"), std::string::npos);
    EXPECT_EQ(text.find("restore\n"), text.size() - 8) << "nothing is drawn after the clip is given back";

    Surface flat;
    const DrawPoint line[] = {{0, 5}, {20, 5}, {40, 5}};
    fill_region_gradient(flat.s, line, 3, WHITE, BLUE, RegionRamp::split);
    EXPECT_STREQ(recording_text(flat.s), "") << "a region without area draws nothing";
}

TEST(GraphDrawing, PieSumsAndShares) {
    const float values[] = {100, -50, 300};
    float cumulative[PIE_SLICE_LIMIT + 1];
    EXPECT_DOUBLE_EQ(fill_pie_cumulative(values, 3, cumulative), 400);
    const float sums[] = {0, 100, 100, 400};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(cumulative[i], sums[i]);
    const double shares[] = {25.0, 0.0, 75.0};
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(pie_slice_share(cumulative, k, 3), shares[k]);

    // Large amounts add up without overflow, and a slice that is not finite adds nothing.
    const float large[] = {3.0e9f, 3.0e9f, std::numeric_limits<float>::infinity()};
    EXPECT_DOUBLE_EQ(fill_pie_cumulative(large, 3, cumulative), 6.0e9);
    EXPECT_FLOAT_EQ(cumulative[3], 6.0e9f);
    EXPECT_DOUBLE_EQ(pie_slice_share(cumulative, 2, 3), 0.0);
}

TEST(GraphDrawing, PieSlicesAsFadingRings) {
    float cumulative[] = {0, 100, 100, 400};
    PieChart pie{cumulative, -1, 0, false};
    {
        Surface d;
        draw_pie_slice(d.s, pie, 200, 200, 30, 0, 3, 2, 2, WHITE, BLUE);
        auto pies = d.lines("pie ");
        ASSERT_EQ(pies.size(), 20u) << "rings of radius 30 down to 11";
        // Slice 0 runs from 3 o'clock a quarter turn clockwise; the arc is drawn back from its end.
        EXPECT_EQ(pies[0], "pie 170,170 230,230 from 200,229 to 230,200");
        EXPECT_EQ(d.lines("brush ")[0], "brush solid #0000FF") << "the rim has the start colour";
    }
    struct {
        const char* why;
        int radius, slice, nonempty, only;
        float total;
    } nothing[] = {
        {"empty slice", 30, 1, 2, 2, 400}, {"radius 10", 10, 0, 2, 2, 400}, {"total 10", 30, 0, 2, 2, 10},
    };
    for (const auto& c : nothing) {
        float sums[] = {0, c.total / 4, c.total / 4, c.total};
        PieChart small{sums, -1, 0, false};
        Surface d;
        draw_pie_slice(d.s, small, 100, 100, c.radius, c.slice, 3, c.nonempty, c.only, WHITE, BLUE);
        EXPECT_TRUE(d.lines("pie ").empty() && d.lines("ellipse ").empty()) << c.why;
    }
    {
        float whole[] = {0, 0, 400, 400};
        PieChart disc{whole, -1, 0, false};
        Surface d;
        draw_pie_slice(d.s, disc, 100, 100, 20, 1, 3, 1, 1, WHITE, BLUE);
        EXPECT_EQ(d.lines("ellipse ").size(), 10u) << "the only slice is a full disc";
        EXPECT_EQ(d.lines("ellipse ")[0], "ellipse 80,80 120,120");
    }
}

TEST(GraphDrawing, PulledOutSliceLeavesAGapAndAShadow) {
    float cumulative[] = {0, 100, 100, 400};
    PieChart pie{cumulative, 2, 10, false};
    Surface d;
    draw_pie_slice(d.s, pie, 200, 200, 20, 2, 3, 2, 2, WHITE, BLUE);
    auto pies = d.lines("pie ");
    auto brushes = d.lines("brush ");
    ASSERT_GE(pies.size(), 3u);
    EXPECT_EQ(brushes[0], "brush solid #777777");
    EXPECT_EQ(pies[0].substr(0, 20), "pie 180,180 220,220 ") << "the gap stays where the slice stood";
    EXPECT_EQ(brushes[2], "brush solid #555555");
    // Slice 2 spans a quarter to a full turn; its middle angle points up and to the left, so the slice moves
    // by (-7, -7) and its shadow lies 4 units right of and below that.
    EXPECT_EQ(pies[1].substr(0, 20), "pie 177,177 217,217 ") << pies[1];
    EXPECT_EQ(pies[2].substr(0, 20), "pie 173,173 213,213 ") << pies[2];
}

TEST(GraphDrawing, PieHitTest) {
    const float cumulative[] = {0, 100, 200, 400};
    struct {
        int x, y, slice;
    } cases[] = {
        {100, 100, 1},  // the very centre reads the first slice
        {150, 101, 1},  // just below 3 o'clock, in the first quarter of the turn
        {110, 150, 1},  // just before 6 o'clock, the end of slice 1
        {50, 110, 2},   // just before 9 o'clock, half a turn
        {100, 50, 3},   // 12 o'clock
        {200, 100, -1}, // outside the radius
        {150, 100, 0},  // on the start ray exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(hit_test_pie_slice(100, 100, cumulative, 60, c.x, c.y, 3), c.slice) << c.x << "," << c.y;
    EXPECT_EQ(hit_test_pie_slice(100, 100, cumulative, 60, 100, 100, 0), -1) << "a pie without slices";
}

TEST(GraphDrawing, AccountClassByName) {
    struct {
        int kind;
        const char* name;
        int account_class;
    } cases[] = {
        {1, "Investment Assets", 2}, {1, "Tax-free Accounts", 4}, {1, "Home Equity", 1}, {1, "Other Assets", 0},
        {1, "Retirement Accounts", 3}, {1, "Debt", -2}, {2, "Investment", -2}, {1, nullptr, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(account_class_for_name(c.kind, c.name), c.account_class) << c.kind;
}

TEST(GraphDrawing, SummaryPanelsAndLinePlot) {
    struct {
        int panel;
        DrawRect r;
    } panels[] = {{1, {0, 0, 394, 282}}, {2, {400, 0, 794, 282}}, {3, {400, 294, 794, 594}}, {4, {0, 294, 394, 594}}};
    for (const auto& p : panels) {
        DrawRect r = summary_panel_rect(p.panel, 800, 600);
        EXPECT_TRUE(r.left == p.r.left && r.top == p.r.top && r.right == p.r.right && r.bottom == p.r.bottom)
            << p.panel << ": " << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    }

    g_graph_rect = {0, 0, 800, 600};
    g_line_height = 16;
    g_char_width = 8;
    g_panel_selector = 0;
    g_print_panel = 0;
    g_axis_min = 0;
    g_axis_range = 20000;
    layout_line_plot(40, 60);
    EXPECT_EQ(g_plot_bottom, 504);
    EXPECT_EQ(g_plot_height, 470);
    EXPECT_EQ(g_plot_left, 60);
    EXPECT_EQ(g_year_step, (800 - 16 - 60) / 40);
    EXPECT_EQ(plot_y_of_value(10000), 269);
    EXPECT_EQ(g_zero_line_y, 504);

    // A pane too small for a plot, more years than pixels and an axis of no range: nothing divides by zero.
    g_graph_rect = {0, 0, 30, 20};
    g_axis_range = 0;
    layout_line_plot(100, 60);
    EXPECT_EQ(g_plot_height, 0);
    EXPECT_EQ(g_plot_width, 0);
    EXPECT_EQ(g_year_step, 0);
    EXPECT_EQ(plot_y_of_value(5), g_plot_bottom);
    g_axis_range = 1.0f;
}
