// The graph panes painted from the run's year tables into the recording surface.
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "common/drawing/axis_scale.h"
#include "planner/graphs/bars_3d.h"
#include "planner/graphs/category_sums.h"
#include "planner/graphs/graph_legends.h"
#include "planner/graphs/graph_panels.h"
#include "planner/graphs/graph_pointer.h"
#include "planner/graphs/overlay_series.h"
#include "planner/graphs/graph_readout.h"
#include "common/helpers/text_copy.h"
#include "planner/engine/plot_file.h"
#include "planner/graphs/pie_readout.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/command_line_switches.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/working_options.h"
#include "planner/model/command_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "tests/graph_state_keeper.h"
#include "platform/headless/drawing_recording.h"

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

struct YearRun {
    GraphStateKeeper keeper;
    int32_t saved_year_row = g_year_row;
    YearRun(int rows, float net_worth) {
        std::memset(g_year_summary, 0, sizeof g_year_summary);
        g_scenario_settings.start_age = 60;
        g_scenario_options.graph_line_width = 1;
        for (int r = 0; r < rows && r < YEAR_ROW_COUNT; ++r) {
            g_year_summary[r].age = 60.0f + r;
            g_year_summary[r].net_worth = net_worth * (r + 1);
            g_year_summary[r].investment_total = net_worth * r / 2;
            g_year_summary[r].total_incoming = 1000;
            g_year_summary[r].total_outgoing = 800;
        }
        g_year_row = rows - 1;
        g_first_year_row = 0;
        g_line_graph = 1;
    }
    ~YearRun() {
        std::memset(g_year_summary, 0, sizeof g_year_summary);
        g_year_row = saved_year_row;
    }

};

struct Paint {
    DrawSurface* s;
    GraphPaint paint;
    Paint(int width, int height, int tab) : s(make_recording_surface(width, height, 96)) {
        if (tab) set_graph_tab_state(tab);
        paint = paint_graph_pane(s, width, height, tab);
    }
    ~Paint() { free_draw_surface(s); }
    std::string text() const { return recording_text(s); }
};

bool same(DrawRect a, DrawRect b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST(GraphPanels, SummaryViewLaysOutThreePanelsAndTheBreakdown) {
    YearRun run(40, 10000);
    Paint p(800, 600, 0);
    ASSERT_EQ(p.paint.plot_count, 3);
    const DrawRect panels[] = {{0, 0, 394, 282}, {400, 0, 794, 282}, {400, 294, 794, 594}};
    const int kinds[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.paint.plots[i].panel, i + 1);
        EXPECT_EQ(p.paint.plots[i].kind, kinds[i]);
        EXPECT_TRUE(same(p.paint.plots[i].rect, panels[i])) << i;
        EXPECT_TRUE(same(g_summary_panel_rects[i], panels[i])) << "kept for the pointer: " << i;
    }
    EXPECT_TRUE(p.paint.has_breakdown && same(p.paint.breakdown, {0, 294, 394, 594}));
    // Net worth reaches 400,000 (leading digit 4): the axis runs to 500,000 in steps of 50,000.
    EXPECT_FLOAT_EQ(p.paint.plots[0].range, 500000);
    EXPECT_FLOAT_EQ(p.paint.plots[0].step, 50000);
    EXPECT_NE(p.text().find("\"Net Worth\""), std::string::npos);
    EXPECT_NE(p.text().find("\"$500,000\""), std::string::npos);
    const std::string graphs = p.text().substr(0, p.text().find("fill 0,294 394,594"));
    EXPECT_EQ(graphs.find("\"$0\""), std::string::npos) << "the zero label is left out";
}

// Each Summary panel keeps its axis for the pointer: its bottom, its top (the largest value: 40 rows of net
// worth, incoming 1,000, outgoing 800) and the scaled range in whole units, billions too (40 × 60,000,000 =
// 2.4 billion, scaled to 3 billion, more than 32 bits count).
TEST(GraphPanels, SummaryPanelsKeepTheirAxis) {
    struct {
        float net_worth, range;
        int64_t whole_range;
    } cases[] = {{10000, 500000, 500000}, {60000000, 3.0e9f, 3000000000}};
    for (const auto& c : cases) {
        YearRun run(40, c.net_worth);
        Paint p(800, 600, 0);
        ASSERT_EQ(p.paint.plot_count, 3);
        EXPECT_FLOAT_EQ(p.paint.plots[0].range, c.range);
        EXPECT_EQ(g_panel_axis_range[0], c.whole_range) << c.net_worth;
        for (int i = 0; i < 3; ++i) {
            const PaintedPlot& plot = p.paint.plots[i];
            EXPECT_FLOAT_EQ(g_panel_axis_limits[i][0], plot.bottom) << i;
            const float tops[] = {40 * c.net_worth, 1000, 800};
            EXPECT_FLOAT_EQ(g_panel_axis_limits[i][1], tops[i]) << i;
            EXPECT_FLOAT_EQ(axis_bottom_of(i + 1), plot.bottom) << i;
            EXPECT_FLOAT_EQ(axis_range_of(i + 1), std::trunc(plot.range)) << i;
        }
    }
}

TEST(GraphPanels, NetWorthLineGraph) {
    YearRun run(40, 500);
    const Colour saved = g_graph_colours[1];
    g_graph_colours[1] = rgb(200, 10, 20);
    Paint p(800, 600, 4);
    g_graph_colours[1] = saved;
    ASSERT_EQ(p.paint.plot_count, 1);
    EXPECT_EQ(p.paint.plots[0].kind, 1);
    EXPECT_FLOAT_EQ(p.paint.plots[0].range, 30000);  // 20,000 raised by 11 % of its leading digit
    EXPECT_EQ(g_plot_bottom, 504);
    EXPECT_EQ(g_plot_height, 470);
    // The net-worth line (colour entry 1) starts at row 0, 500 of 30,000 above the bottom:
    // trunc(504 - 500 / 30000 x 470) = trunc(496.17) = 496.
    const char* pen = "pen solid 1 #C80A14";
    std::string text = p.text();
    std::size_t at = text.find(pen);
    ASSERT_NE(at, std::string::npos) << pen;
    char first_point[40];
    std::snprintf(first_point, sizeof first_point, "move %d,496", g_plot_left);
    EXPECT_EQ(text.find(first_point, at), text.find("move", at)) << text.substr(at, 200);
}

// A net worth below zero labels the axis under zero with the minus sign before the currency: "-$" and the
// digits (net worth -500 x row, down to -20,000 at row 39: the axis reaches below -20,000 in whole steps).
TEST(GraphPanels, NegativeAxisLabelsWriteTheSignBeforeTheCurrency) {
    YearRun run(40, -500);
    Paint p(800, 600, 4);
    const std::string text = p.text();
    EXPECT_NE(text.find("\"-$"), std::string::npos) << text.substr(0, 600);
    EXPECT_EQ(text.find("\"$-"), std::string::npos) << "a label with the sign after the currency";
}

TEST(GraphPanels, BarsDrawLargestFirst) {
    const float values[] = {-300, 500, 500, 100};
    int order[4];
    order_bars_by_magnitude(values, 4, order);
    const int expected[] = {1, 2, 0, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(order[i], expected[i]) << i;
}

TEST(GraphPanels, EveryPaintEnds) {
    struct {
        const char* why;
        int rows;
        float net_worth;
        int width, height;
    } cases[] = {
        {"small pane", 40, 1000, 300, 90},
        {"tiny pane", 40, 1000, 1, 1},
        {"empty run", 0, 0, 800, 600},
        {"one year", 1, 1000, 800, 600},
        {"more years than pixels", 100, 1000, 60, 600},
        {"huge values", 40, 3e37f, 800, 600},
        {"largest float", 40, FLT_MAX, 800, 600},
        {"not finite", 40, std::numeric_limits<float>::infinity(), 800, 600},
    };
    for (const auto& c : cases) {
        for (int style = 0; style < 5; ++style) {
            YearRun run(c.rows, c.net_worth);
            g_line_graph = style == 0;
            g_gradient_fill = style == 2 || style == 4;
            g_bar_style = style >= 3 ? 2 : 0;
            for (int tab : {0, 4, 5, 6, 7, 8, 9}) {
                Paint p(c.width, c.height, tab);
                EXPECT_GE(p.paint.plot_count, 1) << c.why << " tab " << tab;
                for (int i = 0; i < p.paint.plot_count; ++i)
                    EXPECT_TRUE(std::isfinite(p.paint.plots[i].range) && p.paint.plots[i].range > 0) << c.why;
            }
        }
    }
}

TEST(GraphPanels, LegendSitsBehindOrOverTheSeriesOrIsHidden) {
    YearRun run(40, 500);
    const int32_t on_top = g_legend_on_top, hidden = g_legend_hidden;
    struct {
        int32_t on_top, hidden;
        bool shown, after_lines;
    } cases[] = {{0, 0, true, false}, {1, 0, true, true}, {0, 1, false, false}};
    for (const auto& c : cases) {
        g_legend_on_top = c.on_top;
        g_legend_hidden = c.hidden;
        Paint p(800, 600, 4);
        const std::string text = p.text();
        const std::size_t legend = text.find("\"Investment Accounts\"");
        EXPECT_EQ(legend != std::string::npos, c.shown) << c.on_top << c.hidden;
        if (!c.shown) continue;
        // The legend's right edge is the plot's: it lies inside the plot area.
        EXPECT_EQ(g_legend_x + g_legend_width, g_plot_left + g_plot_width);
        EXPECT_EQ(g_legend_box[3], 7 * 16) << "six lines below the first";
        const std::size_t line = text.find("line_to");
        EXPECT_EQ(legend > line, c.after_lines);
    }
    g_legend_on_top = on_top;
    g_legend_hidden = hidden;
}

// The titles measure a graph's legend texts before the axes and place its box at the rectangle's right, a
// character width and 15 units in; the legend drawn later fits the box to the plot, so with the legend hidden
// the titles' figures stay. A Summary panel has no legend.
TEST(GraphPanels, TitlesMeasureTheLegendTexts) {
    YearRun run(40, 500);
    const int32_t hidden = g_legend_hidden, withheld = g_taxes_withheld;
    g_legend_hidden = 1;
    struct {
        int tab;
        int32_t withheld;
        const char* widest;
        int count;
    } cases[] = {{4, 0, "Investment Accounts", 6}, {5, 1, "**May include withheld taxes", 3}};
    for (const auto& c : cases) {
        g_taxes_withheld = c.withheld;
        Paint p(800, 600, c.tab);
        const DrawSize e = text_extent(p.s, c.widest);
        const int w = g_char_width;
        EXPECT_EQ(g_legend_text_width, e.width) << c.tab;
        EXPECT_EQ(g_legend_text_length, static_cast<int32_t>(std::strlen(c.widest))) << c.tab;
        EXPECT_EQ(g_legend_text_height, c.count * e.height) << c.tab;
        EXPECT_EQ(g_legend_width, e.width + w + w / 2) << c.tab;
        EXPECT_EQ(g_legend_x, 800 - g_legend_width - w - 15) << c.tab;
    }
    g_taxes_withheld = withheld;
    g_legend_hidden = hidden;
    Paint summary(800, 600, 0);
    EXPECT_EQ(g_legend_width, 0);
}

TEST(GraphPanels, GroupsGraphListsNamedGroups) {
    YearRun run(10, 500);
    KeptGlobals kept;
    kept.keep(g_group_names);
    kept.keep(g_group_word);
    std::memset(g_group_names, 0, sizeof g_group_names);
    std::memset(g_group_word, 0, sizeof g_group_word);   // no word of the user's: the title is the plain one
    std::strcpy(g_group_names[2], "Kids");
    std::strcpy(g_group_names[5], "Travel");
    Paint p(800, 600, 8);
    kept.put_back();
    EXPECT_EQ(p.paint.plots[0].kind, 7);
    EXPECT_EQ(g_series_count, 2);
    EXPECT_NE(p.text().find("\"Kids\""), std::string::npos);
    EXPECT_NE(p.text().find("\"Travel\""), std::string::npos);
    EXPECT_STREQ(g_pane_graph_title, "GROUPS");
    // The legend of names boxes its first line from a unit below the line's top, the others from the top.
    const int h = g_line_height, x0 = g_legend_x;
    EXPECT_NE(p.text().find("rectangle " + std::to_string(x0) + "," + std::to_string(h + 1) + " "), std::string::npos);
    EXPECT_NE(p.text().find("rectangle " + std::to_string(x0) + "," + std::to_string(2 * h) + " "), std::string::npos);
}

// A groups graph with no named group has no series, yet its lines under the plot are drawn.
TEST(GraphPanels, AGraphWithNoSeriesStillDrawsItsTitles) {
    YearRun run(10, 500);
    KeptGlobals kept;
    kept.keep(g_group_names);
    kept.keep(g_scenario_options);
    kept.keep(g_todays_dollars);
    std::memset(g_group_names, 0, sizeof g_group_names);
    std::strcpy(g_scenario_options.group_names[0], "Home");
    g_scenario_options.current_group = 0;
    g_todays_dollars = 0;
    Paint p(800, 600, 8);
    kept.put_back();
    EXPECT_EQ(g_series_count, 0);
    EXPECT_NE(p.text().find("\"Scenario Group -  Home\""), std::string::npos) << p.text();
}

// The axis holds the totals of every shown row, the last row's flows too, although the flow lines end a row
// earlier: the incoming graph's total of 9,000 in its last row sets the axis, not the 1,000 of the others.
TEST(GraphPanels, TheAxisHoldsTheTotalsOfEveryShownRow) {
    struct Case {
        int tab;
        float last_incoming, last_outgoing, expected_max;
    } cases[] = {{6, 9000, 800, 9000}, {7, 1000, 7000, 7000}, {5, 1000, 6000, 6000}};
    for (const Case& c : cases) {
        YearRun run(10, 500);
        g_year_summary[9].total_incoming = c.last_incoming;
        g_year_summary[9].total_outgoing = c.last_outgoing;
        Paint p(800, 600, c.tab);
        float min = 0.0f, max = c.expected_max, step = 0.0f;
        compute_axis_scale(&min, &max, &step);
        EXPECT_FLOAT_EQ(p.paint.plots[0].range, g_axis_range) << c.tab;
        EXPECT_GE(p.paint.plots[0].range, c.expected_max) << c.tab;
    }
}

// The Summary view's pies keep their panels' captions, and a tip pinned on one of them is drawn about that pie
// alone, as far from its centre as when it was pinned. A single pie names itself as the pane's title.
TEST(GraphPanels, SummaryPiesHaveTheirCaptionsAndTheirOwnPinnedTips) {
    YearRun run(10, 500);
    const int32_t cursor = g_cursor_year_row;
    g_pane_graph_kind = 6;
    g_cursor_year_row = 5;
    clear_value_tips();
    g_value_tips[0] = ValueTip{1, 10, 20, 50, 2, rgb(1, 2, 3), "Pinned", "$1.00"};
    g_value_tip_count = 1;
    std::string text;
    {
        Paint p(800, 600, 0);
        text = p.text();
    }
    clear_value_tips();
    for (const char* caption : {"\"Net Worth\"", "\"Incoming\"", "\"Outgoing\""})
        EXPECT_NE(text.find(caption), std::string::npos) << caption;
    const std::size_t tip = text.find("Pinned");
    ASSERT_NE(tip, std::string::npos);
    EXPECT_EQ(text.find("Pinned", tip + 1), std::string::npos) << "drawn on its own pie only";
    // On the incoming panel, right of the pane's middle, and above its pie's centre.
    const std::size_t line = text.rfind("text ", tip);
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + line, "text %d,%d", &x, &y), 2) << text.substr(line, 60);
    EXPECT_GT(x, 400);
    EXPECT_LT(y, g_panel_pie_centres[1].y);

    g_pie_source_kind = 1;
    copy_text(g_pane_graph_title, "Net Worth");
    DrawSurface* single = make_recording_surface(800, 600, 96);
    g_panel_selector = 0;
    draw_summary_panels(single, {0, 0, 800, 600}, 6, 0, 0, g_year_row);
    free_draw_surface(single);
    EXPECT_STREQ(g_pane_graph_title, "NET WORTH");

    // On a page a pinned tip is lettered smaller and lighter: the page's line height less 4, weight 400.
    g_value_tips[0] = ValueTip{1, 10, 20, 50, 0, rgb(1, 2, 3), "Paper", "$1.00"};
    g_value_tip_count = 1;
    DrawSurface* page = make_recording_surface(1700, 2200, 200);
    g_graph_page_mode = 1;
    draw_summary_panels(page, {0, 0, 1700, 2200}, 6, 0, 0, g_year_row);
    g_graph_page_mode = 0;
    const std::string paper = recording_text(page);
    free_draw_surface(page);
    clear_value_tips();
    const std::size_t at = paper.find("Paper");
    ASSERT_NE(at, std::string::npos);
    const std::size_t font = paper.rfind("font ", at);
    EXPECT_EQ(paper.substr(font, paper.find('\n', font) - font),
              "font \"Arial\" " + std::to_string(g_line_height - 4) + "x0 weight 400");
    g_cursor_year_row = cursor;
}

// The legend clears each of its lines with a run of blanks from 4 units left of its boxes, one line high: the
// six lines of the net-worth legend are six runs, one at each line's top, and nothing else behind the frame.
TEST(GraphPanels, LegendLinesClearTheirOwnBackground) {
    YearRun run(10, 500);
    const std::string text = Paint(800, 600, 4).text();
    const int h = g_line_height, x = g_legend_x - 4;
    int runs = 0;
    for (int i = 0; i < 7; ++i) {
        const std::string at = "fill " + std::to_string(x) + "," + std::to_string(g_legend_y + (i + 1) * h) + " ";
        if (text.find(at) != std::string::npos) ++runs;
    }
    EXPECT_EQ(runs, 6) << text.substr(text.find("fill " + std::to_string(x)), 200);
    EXPECT_EQ(text.find("fill " + std::to_string(x) + "," + std::to_string(g_legend_y + h - 2) + " "), std::string::npos);
}

TEST(GraphPanels, PrintedQuartersAndPageMode) {
    YearRun run(40, 500);
    int32_t margins[4];
    std::memcpy(margins, g_page_margins_device, sizeof margins);
    for (int32_t& m : g_page_margins_device) m = 100;
    std::strcpy(g_graph_header_lines[0], "Retire.qar");
    DrawSurface* s = make_recording_surface(2400, 3200, 300);
    g_graph_on_printer = 1;
    g_pane_graph_kind = 1;
    // The page inside the margins less five lines for the footer: 100..2300 across, 100..3020 down.
    const DrawRect quarters[] = {{100, 100, 1194, 1542}, {1206, 100, 2294, 1542}, {1206, 1566, 2294, 3014},
                                 {100, 1566, 1194, 3014}};
    const int kinds[] = {1, 2, 4, 3};
    for (int q = 1; q <= 4; ++q) {
        g_print_panel = q;
        const PaintedPlot p = draw_summary_panels(s, {0, 0, 10, 10}, 1, 0, 0, g_year_row);
        EXPECT_TRUE(same(p.rect, quarters[q - 1])) << q;
        EXPECT_EQ(p.kind, kinds[q - 1]) << q;
    }
    g_print_panel = 0;
    const std::string text = recording_text(s);
    EXPECT_NE(text.find("\"Summary\""), std::string::npos);
    // Centred on the page: "Summary" is 7 characters of 8 units, four lines and 9 units above the margin.
    EXPECT_NE(text.find("text 1172,3027 left \"Summary\""), std::string::npos);
    EXPECT_NE(text.find("text 1160,3043 left \"Retire.qar\""), std::string::npos);
    g_graph_on_printer = 0;

    // A quarter's title is plain text four lines above its bottom: 1542 - 64 for the first.
    EXPECT_NE(text.find(",1478 left \"NET WORTH\""), std::string::npos);
    g_graph_page_mode = 1;
    g_legend_on_top = 1;
    clear_recording(s);
    EXPECT_TRUE(same(draw_summary_panels(s, {0, 0, 10, 10}, 1, 0, 0, g_year_row).rect, {100, 100, 2222, 3100}));
    EXPECT_NE(std::string(recording_text(s)).find("\" NET WORTH \""), std::string::npos) << "a page's heading is boxed";
    EXPECT_EQ(g_legend_on_top, 0);
    // The screen preview of the page is 78 units narrower (2400 - 78 - 100 = 2222); the report preview and a
    // real printer take the full width, 2400 - 100 = 2300.
    const struct {
        int printer, rpreview, right;
    } widths[] = {{0, 1, 2300}, {1, 0, 2300}, {1, 1, 2300}};
    for (const auto& w : widths) {
        g_graph_on_printer = w.printer;
        g_rpreview = w.rpreview;
        EXPECT_TRUE(same(draw_summary_panels(s, {0, 0, 10, 10}, 1, 0, 0, g_year_row).rect, {100, 100, w.right, 3100}))
            << w.printer << w.rpreview;
    }
    g_graph_on_printer = g_rpreview = 0;
    g_graph_page_mode = 0;
    free_draw_surface(s);
    std::memcpy(g_page_margins_device, margins, sizeof margins);
}

TEST(GraphPanels, ThreeDimensionalBars) {
    // Two bars a year 20 wide: the larger stands 1.3 / 2 x 20 back, both are as deep.
    const BarStagger back = bar_stagger(0, 2, 20), front = bar_stagger(1, 2, 20);
    EXPECT_FLOAT_EQ(back.offset, 13.0f);
    EXPECT_FLOAT_EQ(back.depth, 13.0f);
    EXPECT_FLOAT_EQ(front.offset, 0.0f);

    YearRun run(40, 500);
    g_line_graph = 0;
    g_bar_style = 2;
    g_char_width = 8;
    g_graph_rect = {0, 0, 800, 600};
    // 784 units of room from a plot at 50: 40 years of 18 leave no room for the depth until the margin is two
    // characters (40 x 17 = 680, and 784 > 22.1 + 50 + 680).
    EXPECT_EQ(fit_axis_grid(40, 50), 16);
    Paint p(800, 600, 4);
    const std::string text = p.text();
    for (std::size_t at = text.find("clip "); at != std::string::npos; at = text.find("clip ", at + 1))
        EXPECT_EQ(text.compare(at, 9, "clip none"), 0) << "3-D bars are not clipped to the plot";
    EXPECT_NE(p.text().find("polygon"), std::string::npos);
    EXPECT_EQ(g_year_step, 680 / 40 - 0) << "the plot keeps the margin";
    g_bar_style = 0;
}

// A single 3-D graph on the screen places its value labels on a plot one line height shorter than the grid the
// bars stand on (the same bottom): with the grid 10 g + r high (r < 10, the rest of the division), the labels
// step by (10 g + r - h) / 10, so the upper labels sit below their grid lines. Flat bars label their own grid.
TEST(GraphPanels, ThreeDimensionalLabelsSitOnAShorterPlot) {
    for (int style : {2, 1}) {
        YearRun run(40, 500);
        g_line_graph = 0;
        g_bar_style = style;
        Paint p(800, 600, 4);
        const int h = g_line_height, g = g_grid_step_height;
        // The labels of the 30,000 axis, 3,000 a step.
        const std::string text = p.text();
        auto label_y = [&text](const char* label) {
            const std::size_t at = text.find(label);
            if (at == std::string::npos) return -1;
            const std::size_t line = text.rfind("text ", at);
            return std::atoi(text.c_str() + text.find(',', line) + 1);
        };
        const int step = label_y("right \"$3,000\"") - label_y("right \"$6,000\"");
        bool fits = false;
        for (int r = 0; r < 10; ++r) fits = fits || step == (10 * g + r - (style == 2 ? h : 0)) / 10;
        EXPECT_TRUE(fits) << style << ": labels " << step << " apart on a grid of " << g;
        if (style == 2) EXPECT_LT(step, g);
        g_bar_style = 0;
    }
}

TEST(GraphPanels, AccountsPieWithItsLegend) {
    YearRun run(10, 500);
    std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
    g_account_year_balances[4][0] = 100;
    g_account_year_balances[4][1] = -50;
    g_account_year_balances[4][2] = 300;
    std::strcpy(g_account_column_names[0], "Cash");
    std::strcpy(g_account_column_names[1], "Loan");
    std::strcpy(g_account_column_names[2], "Fund");
    set_graph_tab_state(9);
    g_graph_first_column = 0;
    g_series_count = 3;
    g_pane_graph_kind = 6;
    g_pie_source_kind = 5;
    g_cursor_year_row = 4;
    DrawSurface* s = make_recording_surface(800, 600, 96);
    g_panel_selector = 0;
    draw_summary_panels(s, {0, 0, 800, 600}, 6, 0, 3, g_year_row);
    const std::string text = recording_text(s);
    const TextMetrics m = text_metrics(s);
    free_draw_surface(s);
    std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
    // The legend is narrow: the pane's height bounds the pie, whose radius is half of it less four lines; its
    // shadow falls 4 units right and down.
    const int h = m.height + m.external_leading, r = 300 - 4 * h;
    ASSERT_LT(3 * g_legend_width / 4, 200);
    EXPECT_EQ(g_pie_radius, r);
    const int cx = g_pie_centre_x, cy = g_pie_centre_y;
    EXPECT_EQ(cy, 300);
    const std::string shadow = "ellipse " + std::to_string(cx + 4 - r) + "," + std::to_string(cy + 4 - r) + " " +
                               std::to_string(cx + 4 + r) + "," + std::to_string(cy + 4 + r);
    EXPECT_NE(text.find(shadow), std::string::npos) << shadow;
    const float sums[] = {0, 100, 100, 400};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(g_pie_cumulative[k], sums[k]) << k;
    // The slices kept: shares 100/400, 0 and 300/400 of the total; no name beyond the third.
    const float shares[] = {25, 0, 75};
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(g_pie_percent[k], shares[k]) << k;
        ASSERT_NE(g_pie_names[k], nullptr);
        EXPECT_EQ(g_pie_name_lengths[k], static_cast<int32_t>(std::strlen(g_pie_names[k])));
    }
    EXPECT_EQ(g_pie_names[3], nullptr);
    for (const char* share : {"\" 25.00%\"", "\"  0.00%\"", "\" 75.00%\"", "\"Total = $400.00\"", "\" Fund\"", "ACCOUNTS"})
        EXPECT_NE(text.find(share), std::string::npos) << share;
    EXPECT_GT(g_pie_centre_x, 400) << "the pie stands right of its legend";
}

// A year pie colours its slices as the series of the graph painted before it: slice k takes colour entry k + 1
// after a graph whose series 0 is a category (incoming/outgoing) or after an account graph, else entry k + 2
// (series 0 of net worth is its total). The flags follow the last graph painted, whatever the pie shows.
TEST(GraphPanels, PieSlicesTakeTheColoursOfTheGraphBeforeThem) {
    struct {
        int graph_tab;   // the graph painted first
        int pie_kind;    // the pie painted after it
        int first_entry; // the colour entry of slice 0
    } cases[] = {{4, 1, 2}, {5, 2, 1}, {9, 5, 1}, {4, 2, 2}, {5, 1, 1}};
    for (const auto& c : cases) {
        YearRun run(10, 500);
        std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 3; ++column) g_account_year_balances[row][column] = 100.0f * (column + 1);
        for (int r = 0; r < 10; ++r) g_year_summary[r].tax_free_total = 50;  // slice 0 of the net-worth pie
        Colour saved[GRAPH_COLOUR_COUNT];
        std::memcpy(saved, g_graph_colours, sizeof saved);
        for (int k = 0; k < GRAPH_COLOUR_COUNT; ++k) g_graph_colours[k] = rgb(10 * k + 5, 0, 0);
        { Paint graph(800, 600, c.graph_tab); }
        g_graph_first_column = 0;
        g_series_count = 3;
        g_pane_graph_kind = 6;
        g_pie_source_kind = c.pie_kind;
        g_cursor_year_row = 4;
        DrawSurface* s = make_recording_surface(800, 600, 96);
        g_panel_selector = 0;
        draw_summary_panels(s, {0, 0, 800, 600}, 6, 0, 3, g_year_row);
        const std::string text = recording_text(s);
        free_draw_surface(s);
        std::memcpy(g_graph_colours, saved, sizeof saved);
        std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
        // The first slice drawn is slice 0 (the only one of the net-worth pie; 1,000 of the incoming/outgoing).
        const std::size_t slice = text.find("\npie ");
        ASSERT_NE(slice, std::string::npos) << c.graph_tab << " " << c.pie_kind;
        const std::size_t brush = text.rfind("brush solid #", slice);
        char expected[8];
        std::snprintf(expected, sizeof expected, "%02X0000", 10 * c.first_entry + 5);
        EXPECT_EQ(text.substr(brush + 13, 6), expected) << c.graph_tab << " " << c.pie_kind;
    }
}

// The radius of a year pie: a Summary panel's is min(width, height / 2) + h less three lines; a single pie's,
// on the screen as on paper, min((width - 3/4 of the legend) / 2, height / 2) less four lines.
TEST(GraphPanels, PieRadiusOnPanelsScreenAndPaper) {
    YearRun run(10, 500);
    int32_t margins[4];
    std::memcpy(margins, g_page_margins_device, sizeof margins);
    for (int32_t& m : g_page_margins_device) m = 0;
    struct {
        int width, height, panel;
        bool printer;
    } cases[] = {{800, 600, 1, false}, {800, 600, 0, false}, {3000, 2000, 0, true}};
    for (const auto& c : cases) {
        g_pie_source_kind = 1;
        g_pane_graph_kind = 6;
        g_cursor_year_row = 4;
        g_graph_on_printer = c.printer ? 1 : 0;
        g_panel_selector = c.panel;
        DrawSurface* s = make_recording_surface(c.width, c.height, c.printer ? 300 : 96);
        draw_summary_panels(s, {0, 0, c.width, c.height}, 6, 0, 0, g_year_row);
        const TextMetrics m = text_metrics(s);
        free_draw_surface(s);
        const int h = m.height + m.external_leading;
        if (c.panel) {
            // Panel 1 of 800 x 600 is 394 x 282: min(394, 141) + h - 3h.
            EXPECT_EQ(g_pie_outer_radius, 141 + h);
            EXPECT_EQ(g_pie_radius, 141 - 2 * h);
        } else {
            // Half the height bounds both: 300 on the screen; 1,000 on the landscape page (raised by 7 lines,
            // the pie keeps its size).
            const int across = (c.width - 3 * g_legend_width / 4) / 2;
            ASSERT_GT(across, c.height / 2);
            EXPECT_EQ(g_pie_outer_radius, c.height / 2) << c.width;
            EXPECT_EQ(g_pie_radius, c.height / 2 - 4 * h) << c.width;
        }
    }
    g_graph_on_printer = 0;
    g_panel_selector = 0;
    std::memcpy(g_page_margins_device, margins, sizeof margins);
}

TEST(GraphPanels, AccountLinesEndAYearBeforeTheirBars) {
    YearRun run(5, 500);
    std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
    for (int r = 0; r < 5; ++r) {
        g_account_year_balances[r][0] = 100.0f * (r + 1);
        g_account_year_balances[r][1] = 50.0f;
    }
    set_graph_tab_state(9);
    g_graph_first_column = 0;
    g_series_count = 2;
    g_panel_selector = 0;
    g_bar_style = 0;
    const Colour saved = g_graph_colours[1];
    g_graph_colours[1] = rgb(0x12, 0x34, 0x56);
    const struct {
        int32_t lines;
        const char* step;
        int per_series;
    } cases[] = {
        {1, "line_to ", 3},          // five years: a move and three steps, the last year left out
        {0, "brush solid #123456", 5},  // the first account's bars: one in every year
    };
    for (const auto& c : cases) {
        g_line_graph = c.lines;
        DrawSurface* s = make_recording_surface(800, 600, 96);
        draw_summary_panels(s, {0, 0, 800, 600}, 5, 0, 2, g_year_row);
        const std::string text = recording_text(s);
        free_draw_surface(s);
        int n = 0;
        for (std::size_t at = text.find(c.step); at != std::string::npos; at = text.find(c.step, at + 1)) ++n;
        // The legend's box of the first account takes one brush more.
        EXPECT_EQ(n, c.lines ? 2 * c.per_series : c.per_series + 1) << c.step;
    }
    g_graph_colours[1] = saved;
    std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
}

TEST(GraphPanels, CaptionsNameTheMoneyAndTheScenarioGroup) {
    YearRun run(10, 500);
    const int32_t todays = g_todays_dollars;
    char names[6][21];
    std::memcpy(names, g_scenario_options.group_names, sizeof names);
    std::strcpy(g_scenario_options.group_names[0], "Base Line");
    g_scenario_options.current_group = 0;
    std::strcpy(g_graph_header_lines[1], "Date: 01/02/2027");
    set_currency(CURRENCY_DOLLARS);
    g_todays_dollars = 1;
    {
        Paint p(800, 600, 0);
        EXPECT_NE(p.text().find("\"Net Worth - Age 60 Dollars\""), std::string::npos);
        EXPECT_NE(p.text().find("\"Outgoing - Age 60 Dollars\""), std::string::npos);
    }
    {
        Paint p(800, 600, 4);
        EXPECT_NE(p.text().find("\"Base Line - Values Are In Age 60 Dollars\""), std::string::npos) << p.text();
    }
    g_todays_dollars = 0;
    Paint p(800, 600, 4);
    EXPECT_NE(p.text().find("\"Scenario Group -  Base Line\""), std::string::npos);
    EXPECT_NE(p.text().find("\"Date: 01/02/2027\""), std::string::npos);
    g_todays_dollars = todays;
    std::memcpy(g_scenario_options.group_names, names, sizeof names);
}

TEST(GraphPanels, OverlayDrawsTheOtherFlowInGrey) {
    YearRun run(10, 500);
    const int32_t overlay = g_show_outgoing_overlay;
    g_show_outgoing_overlay = 0;
    EXPECT_EQ(Paint(800, 600, 0).text().find("#B1B1B1"), std::string::npos);
    g_show_outgoing_overlay = 1;
    // The reference line borrows colour entry 11 for the overlay grey and gives the user's colour back.
    const Colour users_eleven = g_graph_colours[11];
    g_graph_colours[11] = rgb(0x12, 0x34, 0x56);
    const std::string text = Paint(800, 600, 0).text();
    EXPECT_EQ(g_graph_colours[11], rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(g_overlay_series_active, 0);
    EXPECT_EQ(text.find("#123456"), std::string::npos);
    g_graph_colours[11] = users_eleven;
    g_show_outgoing_overlay = overlay;
    const std::size_t grey = text.find("pen solid 1 #B1B1B1");
    ASSERT_NE(grey, std::string::npos);
    // The incoming panel starts at x 400: the grey line is the outgoing total of 800 on it.
    EXPECT_NE(text.find("move 4", grey), std::string::npos) << text.substr(grey, 80);
}

// The current graph painted alone, as a graph tab shows it, without a tab switch.
std::string paint_single_pie() {
    DrawSurface* s = make_recording_surface(800, 600, 96);
    g_panel_selector = 0;
    draw_summary_panels(s, {0, 0, 800, 600}, g_pane_graph_kind, 0, 0, g_year_row);
    std::string text = recording_text(s);
    free_draw_surface(s);
    return text;
}

TEST(GraphPanels, IncomingPieMarksWithheldTaxes) {
    YearRun run(10, 500);
    g_year_summary[3].deposits = 400;
    g_year_summary[3].taxable_income = 600;
    g_withheld_tax_flag_by_age[63] = 1;
    g_withheld_tax_by_age[63] = 45.5f;
    set_graph_tab_state(6);
    g_pane_graph_kind = 6;
    g_pie_source_kind = 3;
    g_cursor_year_row = 3;
    std::string text = paint_single_pie();
    EXPECT_NE(text.find("\" **Deposits\""), std::string::npos) << text;
    EXPECT_NE(text.find("\" Taxable Income\""), std::string::npos);
    EXPECT_NE(text.find("\"**Includes $45.50 withheld taxes\""), std::string::npos);
    g_withheld_tax_flag_by_age[63] = 0;
    text = paint_single_pie();
    EXPECT_NE(text.find("\" Deposits\""), std::string::npos);
    EXPECT_EQ(text.find("withheld"), std::string::npos);
    g_withheld_tax_by_age[63] = 0;
}

// A groups or asset-class pie sums its slices in whole units, cut toward zero after each account. Group "Kids"
// holds 10.70 and 20.60: 10, then trunc(10 + 20.60) = 30 (its graph's series is 31.30). Class "Stocks" holds 60%
// of 10.70 = 6.42 and 10% of 20.60 = 2.06: 6, then trunc(6 + 2.06) = 8.
TEST(GraphPanels, GroupAndAssetClassPiesSumWholeUnits) {
    YearRun run(10, 500);
    KeptGlobals kept;
    kept.keep(g_group_names);
    kept.keep(g_asset_class_names);
    kept.keep(g_account_allocation);
    kept.keep(g_account_group_snapshot);
    kept.keep(g_accounts);
    kept.keep(g_account_count);
    kept.keep(g_account_year_balances);
    std::memset(g_group_names, 0, sizeof g_group_names);
    std::memset(g_asset_class_names, 0, sizeof g_asset_class_names);
    std::memset(g_account_allocation, 0, sizeof g_account_allocation);
    std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
    std::strcpy(g_group_names[2], "Kids");
    std::strcpy(g_asset_class_names[0], "Stocks");
    g_account_count = 2;
    for (int i = 0; i < 2; ++i) {
        g_accounts[i].slot = static_cast<int16_t>(i);
        g_account_group_snapshot[i] = 2;
    }
    g_account_year_balances[4][0] = 10.7f;
    g_account_year_balances[4][1] = 20.6f;
    g_account_allocation[0][0] = 60;
    g_account_allocation[0][1] = 10;
    const struct {
        int kind;
        float graph, pie;
        const char* total;
    } cases[] = {{7, 31.3f, 30, "\"Total = $30.00\""}, {8, 8.48f, 8, "\"Total = $8.00\""}};
    for (const auto& c : cases) {
        g_series_count = list_category_series(c.kind);
        ASSERT_EQ(g_series_count, 1) << c.kind;
        EXPECT_NEAR(c.kind == 7 ? sum_group_for_year(4, 0) : sum_asset_class_for_year(4, 0), c.graph, 1e-4) << c.kind;
        g_pane_graph_kind = 6;
        g_pie_source_kind = c.kind;
        g_cursor_year_row = 4;
        const std::string text = paint_single_pie();
        EXPECT_FLOAT_EQ(g_pie_cumulative[1], c.pie) << c.kind;
        EXPECT_NE(text.find(c.total), std::string::npos) << c.kind;
    }
}

// The pie's legend box is as wide as its widest slice name (measured without the blank before it), the share
// column and 2w, and two more w for each line marked for withheld taxes. The recording font is 8 units a
// character. Incoming: "Non-taxable Income" 18 x 8 = 144, + "%100.00%" 8 x 8 = 64, + 16 = 224, one marked
// line ("Deposits") 240; the shares at 144 + 16 + 6 = 166. Income: "Assets/Equity Income" 20 x 8 = 160,
// + 64 + 16 = 240, two marked lines ("Deposits" and "Assets/Equity Income") 272; the shares at 182.
TEST(GraphPanels, PieLegendWidthIsTheNamesSharesAndMarks) {
    YearRun run(10, 500);
    KeptGlobals kept;
    kept.keep(g_cash_flow_mode);
    g_year_summary[3].deposits = 400;
    g_year_summary[3].taxable_income = 600;
    g_withheld_tax_flag_by_age[63] = 1;
    g_withheld_tax_by_age[63] = 45.5f;
    const struct {
        int32_t cash_flow;
        int width, share_x;
    } cases[] = {{0, 240, 166}, {1, 272, 182}};
    for (const auto& c : cases) {
        set_graph_tab_state(6);
        g_cash_flow_mode = c.cash_flow;
        g_pane_graph_kind = 6;
        g_pie_source_kind = 3;
        g_cursor_year_row = 3;
        const std::string text = paint_single_pie();
        EXPECT_EQ(g_legend_width, c.width) << c.cash_flow;
        EXPECT_EQ(g_legend_box[1], c.width - (c.cash_flow ? 32 : 16)) << "the box the pointer reads is unmarked";
        // Deposits, the first line at y = h, hold 400 of 1,000.
        const std::string share = "text " + std::to_string(c.share_x) + ",16 left \" 40.00%\"";
        EXPECT_NE(text.find(share), std::string::npos) << share;
    }
    g_withheld_tax_flag_by_age[63] = 0;
    g_withheld_tax_by_age[63] = 0;
}

// An accounts graph's legend names every column of the tab, first_column .. end_column - 1, even one that is
// not drawn as a series.
TEST(GraphPanels, AccountsLegendNamesEveryColumnOfTheTab) {
    YearRun run(10, 500);
    KeptGlobals kept;
    kept.keep(g_account_column_names);
    kept.keep(g_account_year_balances);
    std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
    const char* names[] = {"Cash", "Loan", "Fund"};
    for (int c = 0; c < 3; ++c) {
        std::strcpy(g_account_column_names[c], names[c]);
        for (int r = 0; r < 10; ++r) g_account_year_balances[r][c] = 100.0f * (c + 1);
    }
    set_graph_tab_state(9);
    g_pane_graph_kind = 5;
    g_series_count = 2;
    g_panel_selector = 0;
    DrawSurface* s = make_recording_surface(800, 600, 96);
    draw_summary_panels(s, {0, 0, 800, 600}, 5, 0, 3, g_year_row);
    const std::string text = recording_text(s);
    free_draw_surface(s);
    for (const char* name : {"\"Cash\"", "\"Loan\"", "\"Fund\""}) EXPECT_NE(text.find(name), std::string::npos) << name;
}

// The year or age under a pie and its scenario group's line stand by their count of average characters (8
// units in the recording font), not by their measured width: "Year 2035" 5w = 40 left of the centre on a
// Summary panel, "Age 65" 3w = 24 left on a single pie, "Scenario Group -  Homes" (23 characters) 23 / 2 = 11
// characters, 88 units, left. A Summary caption is centred by its characters: "Net Worth" on panel 1
// (0, 0, 394, 282) at 394 / 2 - 9 x 8 / 2 = 161, y = 282 - 16 - 9 = 257.
TEST(GraphPanels, PieLabelsAndCaptionsStandByTheirCharacters) {
    YearRun run(10, 500);
    KeptGlobals kept;
    kept.keep(g_show_years);
    kept.keep(g_birth_year);
    kept.keep(g_birthday_ahead);
    kept.keep(g_todays_dollars);
    kept.keep(g_scenario_options);
    g_todays_dollars = 0;
    g_show_years = 1;
    g_birth_year = 1970;
    g_birthday_ahead = 0;
    g_scenario_options.current_group = 0;
    std::strcpy(g_scenario_options.group_names[0], "Homes");
    g_pane_graph_kind = 6;
    g_cursor_year_row = 5;
    std::string summary;
    {
        Paint p(800, 600, 0);
        summary = p.text();
    }
    const int cx = g_panel_pie_centres[0].x, cy = g_panel_pie_centres[0].y, r = g_panel_pie_radii[0];
    const std::string year = "text " + std::to_string(cx - 40) + "," + std::to_string(cy + r + 2) + " left \"Year 2035\"";
    EXPECT_NE(summary.find(year), std::string::npos) << year;
    EXPECT_NE(summary.find("text 161,257 left \"Net Worth\""), std::string::npos);

    g_show_years = 0;
    g_pie_source_kind = 1;
    const std::string single = paint_single_pie();
    const int x = g_pie_centre_x, y = g_pie_centre_y, radius = g_pie_radius, h = g_line_height;
    const std::string age = "text " + std::to_string(x - 24) + "," + std::to_string(y + radius + 4) + " left \"Age 65\"";
    EXPECT_NE(single.find(age), std::string::npos) << age;
    const std::string group = "text " + std::to_string(x - 88) + "," + std::to_string(y - radius - 2 * h) +
                              " left \"Scenario Group -  Homes\"";
    EXPECT_NE(single.find(group), std::string::npos) << group;
}

namespace {

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The current graph drawn alone on a printer's page of 2400 x 3200 at 300 dpi.
std::string paint_on_printer() {
    DrawSurface* printer = make_recording_surface(2400, 3200, 300);
    g_graph_on_printer = 1;
    draw_summary_panels(printer, {0, 0, 10, 10}, g_pane_graph_kind, 0, 0, g_year_row);
    g_graph_on_printer = 0;
    std::string text = recording_text(printer);
    free_draw_surface(printer);
    return text;
}

std::string colour_hex(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}

}  // namespace

// While the cash-flow statement speaks of income and expenses the graphs do too: their headings, their pies'
// titles, and the income graph's six series (the seventh name is a pie slice only). The graph's title becomes
// the current report title.
TEST(GraphPanels, IncomeWordingNamesHeadingsPiesAndSeries) {
    YearRun run(10, 500);
    const int32_t wording = g_cash_flow_mode, withheld = g_taxes_withheld;
    char report_title[sizeof g_report_header.report_title];
    std::memcpy(report_title, g_report_header.report_title, sizeof report_title);
    const Colour saved = g_graph_colours[7];
    g_graph_colours[7] = rgb(0x01, 0x02, 0x03);
    const std::string seventh_pen = "pen solid 1 " + colour_hex(g_graph_colours[7]);
    struct Case {
        int32_t wording;
        int tab, kind;
        const char *heading, *pie_title;
    } const cases[] = {
        {1, 5, 2, "INCOME / EXPENSES", "INCOME/EXPENSES"}, {1, 6, 3, "INCOME", "INCOME"},
        {1, 7, 4, "EXPENSES", "EXPENSES"},                  {0, 5, 2, "INCOMING / OUTGOING", "INCOMING/OUTGOING"},
        {0, 6, 3, "INCOMING", "INCOMING"},                  {0, 7, 4, "OUTGOING", "OUTGOING"},
    };
    for (const Case& c : cases) {
        g_cash_flow_mode = c.wording;
        g_taxes_withheld = 0;
        const std::string text = Paint(800, 600, c.tab).text();
        // On the screen the tab names the graph: the heading becomes the report title but is not drawn.
        EXPECT_EQ(text.find("\"" + std::string(c.heading) + "\""), std::string::npos) << c.heading;
        EXPECT_STREQ(g_report_header.report_title, c.heading);
        if (c.kind == 3) {
            // Seven series, the last in colour entry 7, or six: no line and no legend line of a seventh.
            EXPECT_EQ(text.find(seventh_pen) != std::string::npos, c.wording == 0) << c.heading;
            EXPECT_EQ(text.find("\"Equity\"") != std::string::npos, c.wording == 0);
            EXPECT_EQ(text.find("Assets/Equity Income"), std::string::npos);
            EXPECT_NE(text.find(c.wording ? "\"Property\"" : "\"Assets\""), std::string::npos);
            g_taxes_withheld = 1;
            const std::string noted = Paint(800, 600, c.tab).text();
            EXPECT_NE(noted.find("\"**May include withheld taxes\""), std::string::npos) << c.heading;
            EXPECT_EQ(noted.find("Assets/Equity Income"), std::string::npos) << "the note follows the six series";
            g_taxes_withheld = 0;
        }
        g_pane_graph_kind = 6;
        g_pie_source_kind = c.kind;
        g_cursor_year_row = 3;
        const std::string pie = paint_single_pie();
        EXPECT_NE(pie.find("\"" + std::string(c.pie_title) + "\""), std::string::npos) << c.pie_title;
        EXPECT_STREQ(g_report_header.report_title, c.pie_title);
    }
    g_graph_colours[7] = saved;
    g_cash_flow_mode = wording;
    g_taxes_withheld = withheld;
    std::memcpy(g_report_header.report_title, report_title, sizeof report_title);
}

// A printer draws the series lines thicker by the user's offset: line width 2 and offset 5 give pens 7 wide.
TEST(GraphPanels, PrintedLinesAreThickerByThePrinterOffset) {
    YearRun run(10, 500);
    const uint8_t offset = g_preferences.printer_line_width_offset;
    g_preferences.printer_line_width_offset = 5;
    g_scenario_options.graph_line_width = 2;
    const Colour saved = g_graph_colours[1];
    g_graph_colours[1] = rgb(0xC8, 0x0A, 0x14);
    const std::string net_worth = colour_hex(g_graph_colours[1]);
    set_graph_tab_state(4);
    g_panel_selector = 0;
    const std::string printed = paint_on_printer();
    EXPECT_NE(printed.find("pen solid 7 " + net_worth), std::string::npos);
    EXPECT_EQ(printed.find("pen solid 2 " + net_worth), std::string::npos);
    const std::string screen = Paint(800, 600, 4).text();
    EXPECT_NE(screen.find("pen solid 2 " + net_worth), std::string::npos) << "the screen keeps the plain width";
    g_preferences.printer_line_width_offset = offset;
    g_graph_colours[1] = saved;
}

// Flat graphs are held inside their plot only while a narrowed range shows on the screen; paper shows the
// graph whole, and an unnarrowed graph needs no clip.
TEST(GraphPanels, OnlyANarrowedRangeOnTheScreenIsClipped) {
    YearRun run(20, 500);
    const float zoom_max = g_zoom_axis_max;
    auto clips = [](const std::string& text) { return occurrences(text, "clip ") - occurrences(text, "clip none"); };
    set_graph_tab_state(4);
    EXPECT_EQ(clips(Paint(800, 600, 4).text()), 0);
    g_year_range_zoomed = 1;
    g_zoom_axis_max = 2000.0f;
    g_first_year_row = 2;
    g_graph_year_count = 10;
    const std::string zoomed = Paint(800, 600, 4).text();
    EXPECT_EQ(clips(zoomed), 1);
    char plot[64];
    std::snprintf(plot, sizeof plot, "clip %d,%d %d,%d", g_plot_left, g_plot_bottom - g_plot_height,
                  g_plot_left + g_plot_width + 1, g_plot_bottom);
    EXPECT_NE(zoomed.find(plot), std::string::npos) << plot;
    // A legend over the series is held inside the plot too: the clip stays until the panel is finished.
    const int32_t on_top = g_legend_on_top;
    g_legend_on_top = 1;
    g_first_year_row = 2;
    g_graph_year_count = 10;
    const std::string legend_over = Paint(800, 600, 4).text();
    g_legend_on_top = on_top;
    const std::size_t clip = legend_over.find(plot), legend = legend_over.find("\"Net Worth\"");
    ASSERT_NE(clip, std::string::npos);
    ASSERT_NE(legend, std::string::npos);
    EXPECT_LT(clip, legend);
    const std::string between = legend_over.substr(clip, legend - clip);
    EXPECT_EQ(between.find("restore"), std::string::npos);
    EXPECT_EQ(between.find("clip none"), std::string::npos);
    g_first_year_row = 2;
    g_graph_year_count = 10;
    EXPECT_EQ(clips(paint_on_printer()), 0) << "the printed graph is not clipped";
    g_year_range_zoomed = 0;
    g_zoom_axis_max = zoom_max;
    g_first_year_row = 0;
}

// A printed legend starts level with the boxed heading, four lines above the page's top margin (its first line
// three); on a printed 3-D bar graph its first line stands one line below the top of the back wall, which is
// the top grid line shifted back by the bars' depth: trunc(plot top - 1.3 x year step).
TEST(GraphPanels, PrintedLegendStartsLevelWithTheHeadingOrAtTheBackWall) {
    YearRun run(10, 500);
    int32_t margins[4];
    std::memcpy(margins, g_page_margins_device, sizeof margins);
    for (int32_t& m : g_page_margins_device) m = 400;
    set_graph_tab_state(4);
    const std::string flat = paint_on_printer();
    const std::string level = "," + std::to_string(400 - 3 * g_line_height) + " left \"Net Worth\"";
    EXPECT_NE(flat.find(level), std::string::npos) << level;
    EXPECT_NE(flat.find("," + std::to_string(400 - 4 * g_line_height) + " left \" NET WORTH \""), std::string::npos);
    std::memcpy(g_page_margins_device, margins, sizeof margins);

    g_line_graph = 0;
    g_bar_style = 2;
    set_graph_tab_state(4);
    g_panel_selector = 0;
    const std::string text = paint_on_printer();
    EXPECT_EQ(g_back_wall_top,
              static_cast<int>(std::trunc(g_plot_bottom - g_plot_height - BAR_DEPTH_FACTOR * g_year_step)));
    const std::string first_line = "," + std::to_string(g_back_wall_top + g_line_height) + " left \"Net Worth\"";
    EXPECT_NE(text.find(first_line), std::string::npos) << first_line;
}

// A graph of nothing but zeros has an axis of 0 to 1 in steps of 0.10: its labels keep their cents instead of
// reading "$0" on every line below a top of "$1".
TEST(GraphPanels, AnAllZeroGraphHasReadableLabels) {
    YearRun run(10, 0);
    set_currency(CURRENCY_DOLLARS);
    const std::string text = Paint(800, 600, 4).text();
    for (const char* label : {"\"$0.10\"", "\"$0.50\"", "\"$1.00\""}) EXPECT_NE(text.find(label), std::string::npos) << label;
    EXPECT_EQ(text.find("\"$0\""), std::string::npos);
    EXPECT_EQ(text.find("\"$1\""), std::string::npos);
    // Whole-dollar steps keep whole-dollar labels.
    YearRun some(10, 500);
    EXPECT_NE(Paint(800, 600, 4).text().find("\"$3,000\""), std::string::npos);
}

// The lines around a graph: a single pie on the screen lists the run's three header lines at its left, four
// to two lines above its bottom; a printed 3-D graph puts the scenario group four lines above the page's
// bottom margin and the header lines below it, the last one line above; the Summary view's net-worth caption
// stands nine units above its panel's bottom line, the incoming one eight.
TEST(GraphPanels, HeaderLinesOfPiesPrintedBarsAndSummaryCaptions) {
    YearRun run(10, 500);
    char lines[3][sizeof g_graph_header_lines[0]];
    std::memcpy(lines, g_graph_header_lines, sizeof lines);
    int32_t margins[4];
    std::memcpy(margins, g_page_margins_device, sizeof margins);
    std::strcpy(g_graph_header_lines[0], "Retire.qar");
    std::strcpy(g_graph_header_lines[2], "Page three");
    set_graph_tab_state(4);
    g_pane_graph_kind = 6;
    g_pie_source_kind = 1;
    g_cursor_year_row = 3;
    std::string text = paint_single_pie();
    int h = g_line_height;
    EXPECT_NE(text.find("text 8," + std::to_string(600 - 4 * h) + " left \"Retire.qar\""), std::string::npos);
    EXPECT_NE(text.find("text 8," + std::to_string(600 - 2 * h) + " left \"Page three\""), std::string::npos);

    for (int32_t& m : g_page_margins_device) m = 100;
    set_graph_tab_state(4);
    g_line_graph = 0;
    g_bar_style = 2;
    text = paint_on_printer();
    h = g_line_height;
    EXPECT_NE(text.find("," + std::to_string(3100 - h) + " left \"Page three\""), std::string::npos) << h;
    EXPECT_NE(text.find("," + std::to_string(3100 - 4 * h) + " left \"Scenario Group -  "), std::string::npos);
    g_bar_style = 0;
    g_line_graph = 1;

    text = Paint(800, 600, 0).text();
    h = g_line_height;
    EXPECT_NE(text.find("," + std::to_string(282 - h - 9) + " left \"Net Worth\""), std::string::npos);
    EXPECT_NE(text.find("," + std::to_string(282 - h - 8) + " left \"Incoming\""), std::string::npos);
    std::memcpy(g_graph_header_lines, lines, sizeof lines);
    std::memcpy(g_page_margins_device, margins, sizeof margins);
}

// The current graph printed alone sets its value labels two characters further left of the plot than the
// other printed graphs do (the page preview's page mode does not).
TEST(GraphPanels, ThePrintedCurrentGraphMovesItsLabelsLeft) {
    YearRun run(10, 500);
    set_graph_tab_state(4);
    auto label_x = [](const std::string& text) {
        const std::size_t at = text.find(" right \"$3,000\"");
        if (at == std::string::npos) return -1;
        const std::size_t line = text.rfind("text ", at);
        return std::atoi(text.c_str() + line + 5);
    };
    const int plain = label_x(paint_on_printer());
    g_current_graph_printing = 1;
    const int moved = label_x(paint_on_printer());
    g_graph_page_mode = 1;
    const int page = label_x(paint_on_printer());
    g_current_graph_printing = 0;
    const int page_plain = label_x(paint_on_printer());
    g_graph_page_mode = 0;
    ASSERT_GT(plain, 0);
    EXPECT_EQ(moved, plain - 2 * g_char_width);
    EXPECT_EQ(page, page_plain) << "page mode keeps the labels where they were";
}
