// The graph viewer's painters on recordings of small invented graphs, with the figures worked by hand: the axis
// scale, the grid and its labels, the legend and its frame, the pen widths by device, the bars of a year, the
// depth of 3-D bars, the year pie's slices, shares, total and place.
//
// On a recording 800 x 600 on screen the graph starts 4 units down: its font is (600 - 4) / 25 = 23 high and
// 11 wide (half its height), so a line is 23 and a character 11.
#include "plotters/graph_command_line.h"
#include "plotters/graph_painter.h"
#include "plotters/plotter_layout.h"
#include "platform/headless/drawing_recording.h"
#include "common/helpers/currency.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Three years of ages 40..42 whose summary field k holds k x 100 x (year + 1) (net worth, field 6: 600, 1200,
// 1800), and two accounts: Checking 100.5, 200.5, 300.5 and House 1000.25, 2000.25, 3000.25.
std::unique_ptr<GraphData> three_years() {
    auto d = std::make_unique<GraphData>();
    d->year_count = 3.0f;
    d->account_count = 2;
    d->value_note_hidden = 1;
    std::snprintf(d->captions[0], GRAPH_LINE_SIZE, "File: t.qar");
    std::snprintf(d->account_names[0], GRAPH_NAME_SIZE, "Checking");
    std::snprintf(d->account_names[1], GRAPH_NAME_SIZE, "House");
    for (int y = 0; y < 3; ++y) {
        d->account_values[y][0] = 100.0f * (y + 1) + 0.5f;
        d->account_values[y][1] = 1000.0f * (y + 1) + 0.25f;
        d->year_summaries[y].values[0] = 40.0f + y;
        for (int k = 1; k < GRAPH_SUMMARY_VALUES; ++k) d->year_summaries[y].values[k] = k * 100.0f * (y + 1);
    }
    for (int32_t& g : d->account_group) g = -1;
    return d;
}

GraphLook screen_look(int style = 0) { return GraphLook{DEFAULT_GRAPH_COLOURS, 0, 0, 0, 0, 1, style}; }

std::string drawn_graph(const GraphData& d, GraphTabView view, const GraphLook& look, GraphLayout* layout = nullptr) {
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    draw_graph(surface, DrawRect{0, 0, 800, 600}, d, view, look, layout);
    std::string drawn = recording_text(surface);
    free_draw_surface(surface);
    return drawn;
}

const GraphTabView NET_WORTH_TAB{GRAPH_NET_WORTH, 0, 0, 0};
const GraphTabView ACCOUNTS_TAB{GRAPH_ACCOUNTS, 0, 2, 2};

void expect_lines_in_order(const std::string& drawn, std::initializer_list<const char*> lines) {
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = drawn.find(std::string(line) + "\n", at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << drawn.substr(0, 3000);
        at = found + 1;
    }
}

}  // namespace

// The viewer's top estimate is the planner's times 1.1: for -5 .. 4.5 the planner's scale takes 4 (the
// leading 0.45 x 11 = 4.95 truncated), range 5 + 4 = 9 raised by 0.9 to 9.9, rounded to 10: -5 .. 5 in steps of
// 1. The viewer takes 4.4, range 9.4 raised by 0.94 to 10.34, rounded to 20, step 2; the bottom then moves from
// -5 to -6 so that a grid line lies on 0 (-5 + 2 + 2 + 2 = 1, 1 below). 0 .. 1800 gives 2000 in both.
TEST(PlotterAxisScale, TheTopEstimateIsATenthHigher) {
    struct Case {
        float minimum, maximum, bottom, range, step;
        bool viewer;
    } const cases[] = {
        {-5.0f, 4.5f, -6.0f, 20.0f, 2.0f, true},   {-5.0f, 4.5f, -5.0f, 10.0f, 1.0f, false},
        {0.0f, 1800.0f, 0.0f, 2000.0f, 200.0f, true}, {0.0f, 0.0f, 0.0f, 1.0f, 0.1f, true},
    };
    for (const Case& c : cases) {
        const AxisScale s = c.viewer ? compute_plotter_axis_scale(c.minimum, c.maximum)
                                     : compute_axis_values(c.minimum, c.maximum, false);
        EXPECT_FLOAT_EQ(s.bottom, c.bottom) << c.minimum << " " << c.maximum << " " << c.viewer;
        EXPECT_FLOAT_EQ(s.range, c.range) << c.minimum << " " << c.maximum << " " << c.viewer;
        EXPECT_FLOAT_EQ(s.step, c.step) << c.minimum << " " << c.maximum << " " << c.viewer;
    }
}

// Net worth as lines. The plot: height 596 - 8 x 23 = 412, cut to 410 (grid step 41), bottom 600 - 6 x 23 = 462;
// the scale 0 .. 2000 (step 200); the widest y label as drawn, "$2,000", is 6 characters, 66: the plot's left; its
// width 800 - 2 x 11 - 66 = 712, three years of 237 (711). The grid is grey (125, 125, 125): eleven lines 41
// apart from 462 up to 52 and a line at each year's end (303, 540, 777); the ticks,
// the axes and the labels are black. The legend of six series, the widest "Investment Accounts" 19 x 11 = 209
// wide, starts at 800 - 209 - 22 - 14 = 555 on a background of 209 / 11 + 2 = 21 blanks drawn at 551 and 554;
// its frame is at (551, 4 + 23 - 2 = 25), 22 + 209 + 6 = 237 wide and 6 x 23 + 3 = 141 high, its shadow strips
// right (788..792, 29..170) and below (555..788, 166..170). Each colour box is 1.5 x 11 = 16 wide (555..571), from a
// unit below its line to a unit above the next.
TEST(PlotterPainters, GridLabelsAndTheLegendFrame) {
    set_currency_symbol_dollar();
    auto d = three_years();
    GraphLayout layout{};
    const std::string drawn = drawn_graph(*d, NET_WORTH_TAB, screen_look(), &layout);
    expect_lines_in_order(drawn, {"text 400,522 centre \"File: t.qar\"", "pen solid 1 #7D7D7D",
                                  "line 66,462 777,462", "line 66,421 777,421", "line 66,52 777,52",
                                  "line 303,462 303,52", "line 540,462 540,52", "line 777,462 777,52",
                                  "pen solid 1 #000000", "line 64,462 70,462", "line 303,464 303,458",
                                  "pen solid 2 #000000", "line 66,462 777,462", "line 66,462 66,52",
                                  "text 61,41 right \"$2,000\"", "text 55,465 left \"40\"", "text 292,465 left \"41\"",
                                  "line 66,462 777,462", "line 303,462 303,462"});
    EXPECT_EQ(drawn.find("\"0\""), std::string::npos) << "the zero label is left out";
    const std::string blanks(21, ' ');
    expect_lines_in_order(drawn, {"background opaque #F0F0F0", ("text 551,27 left \"" + blanks + "\"").c_str(),
                                  ("text 554,27 left \"" + blanks + "\"").c_str(), "rectangle 555,28 571,49",
                                  "text 577,27 left \"Net Worth\"", "rectangle 788,29 792,170",
                                  "rectangle 555,166 788,170"});
    EXPECT_EQ(layout.plot.left, 66);
    EXPECT_EQ(layout.plot.top, 52);
    EXPECT_EQ(layout.plot.right, 777);
    EXPECT_EQ(layout.year_width, 237);
    // A double-click opens the pie of row (x + 237 - 66) / 237 - 1: the first column is row 0, 303 starts row 1,
    // the right edge is held to the last row.
    EXPECT_EQ(year_row_at(layout, 66, 300), 0);
    EXPECT_EQ(year_row_at(layout, 302, 300), 0);
    EXPECT_EQ(year_row_at(layout, 303, 300), 1);
    EXPECT_EQ(year_row_at(layout, 777, 300), 2);
    EXPECT_EQ(year_row_at(layout, 65, 300), -1);
}

// Lines of the category series are level + 2 wide on screen, 2 x level + 4 in the preview and 10 x level + 8 on
// the printer; the account lines 2, and 4 on the printer, whatever the level.
TEST(PlotterPainters, PenWidthsByDevice) {
    auto d = three_years();
    struct Case {
        GraphTabView view;
        int level, screen, preview, width;
    } const cases[] = {
        {NET_WORTH_TAB, 0, 1, 0, 2},  {NET_WORTH_TAB, 0, 0, 1, 4},  {NET_WORTH_TAB, 0, 0, 0, 8},
        {NET_WORTH_TAB, 3, 1, 0, 5},  {NET_WORTH_TAB, 3, 0, 1, 10}, {NET_WORTH_TAB, 3, 0, 0, 38},
        {ACCOUNTS_TAB, 3, 1, 0, 2},   {ACCOUNTS_TAB, 3, 0, 1, 2},   {ACCOUNTS_TAB, 3, 0, 0, 4},
    };
    for (const Case& c : cases) {
        GraphLook look = screen_look();
        look.line_width_level = c.level;
        look.screen = c.screen;
        look.preview = c.preview;
        const std::string drawn = drawn_graph(*d, c.view, look);
        const std::string pen = "pen solid " + std::to_string(c.width) + " #0000FF\n";   // series 0 in blue
        EXPECT_NE(drawn.find(pen), std::string::npos) << c.view.kind << " level " << c.level << " " << c.screen
                                                      << c.preview;
    }
}

// Flat bars of a year stand at the same place, the largest drawn first (behind). Accounts range to 3000.25: the
// top estimate 3000 x 1.1 = 3300, rounded to 4000; in row 0 House 1000.25 reaches 462 - 1000.25 / 4000 x 410 =
// 359.47, Checking 100.5 reaches 451.70; both span the first year, 66 to 303 (the "$4,000" labels 66 wide).
TEST(PlotterPainters, BarsOfAYearOverlapTheLargestBehind) {
    auto d = three_years();
    GraphLook look = screen_look(1);
    look.legend_hidden = 1;
    const std::string drawn = drawn_graph(*d, ACCOUNTS_TAB, look);
    expect_lines_in_order(drawn, {"brush solid #FF0000", "rectangle 66,359 303,462", "brush solid #0000FF",
                                  "rectangle 66,451 303,462"});
}

// 3-D bars: fit_plotter_axis_grid narrows the plot until 66 + 3 w + 1.3 w stays left of 800 - 22 = 778: the
// width 712 - 11 k gives w = 164 first at k = 20 (66 + 492 + 213.2 = 771.2; k = 19 gives 167 and 784.1), a
// narrowing of 220. The height loses as much: 596 - 184 - 220 = 192, cut to 190, from the bottom 600 - 5 x 23 =
// 485. The depth 1.3 x 164 = 213.2 puts the back wall's edge at 66 + 213.2 = 279 from 485 - 213.2 = 271 up to
// 485 - 190 - 213.2 = 81, its top grid line from 279 to 66 + 492 + 213.2 = 771. In row 0 House (the larger of
// two) stands (2 - 0 - 1) x 1.3 / 2 x 164 = 106.6 back with its top at 485 - 1000.25 / 4000 x 190 = 437.49: its
// front face runs from (172, 330) to (336, 378).
TEST(PlotterPainters, TheDepthOf3DBarsFitsThePlot) {
    auto d = three_years();
    GraphLook look = screen_look(2);
    look.legend_hidden = 1;
    GraphLayout layout{};
    const std::string drawn = drawn_graph(*d, ACCOUNTS_TAB, look, &layout);
    // The zero line (0 of 0 .. 4000 at the bottom, 485) and the y axis in black 2 wide, along the plot 66..558.
    expect_lines_in_order(drawn, {"pen solid 2 #000000", "line 66,485 558,485", "line 66,485 66,295",
                                  "pen solid 1 #000000", "line 279,271 279,81", "line 279,81 771,81",
                                  "polygon 172,330 336,330 336,378 172,378"});
    EXPECT_EQ(layout.plot.right - layout.plot.left, 492);
    EXPECT_EQ(layout.plot.bottom - layout.plot.top, 190);
}

// The net worth pie leaves the total out: its slices are the five parts 100, 200, 300, 400 and 0 of 1000, so the
// shares are 10, 20, 30, 40 and 0 %. The legend at the top left: 209 (the widest name) + 2 x 11 + 88 (the
// width of "%100.00%") = 319 wide, a line per slice from 4 + 23 = 27, the shares at 209 + 44 + 4 = 257, "Total ="
// at 12 on the sixth line (142); its frame (6, 24) 323 x 142. Below it would be 596 - 162 - 69 = 365 free, beside
// it 800 - 319 = 481: the pie goes right of the legend (329 .. 800), centred at (564, 302) with a radius of
// min(471, 596) / 2 - 2 x 23 = 189, its grey shadow 3 units down and right, "Age 41" under it.
TEST(PlotterPainters, TheNetWorthPieLeavesTheTotalOut) {
    set_currency_symbol_dollar();
    auto d = three_years();
    d->year_count = 1.0f;
    d->year_summaries[0].values[0] = 41.0f;
    const float parts[] = {100.0f, 200.0f, 300.0f, 400.0f, 0.0f};
    for (int k = 0; k < 5; ++k) d->year_summaries[0].values[k + 1] = parts[k];
    d->year_summaries[0].values[6] = 1000.0f;
    DrawSurface* surface = make_recording_surface(800, 600, 96);
    GraphLayout layout{};
    draw_year_pie(surface, DrawRect{0, 0, 800, 600}, *d, NET_WORTH_TAB, 0, screen_look(), &layout);
    const std::string drawn = recording_text(surface);
    free_draw_surface(surface);
    EXPECT_EQ(drawn.find("Net Worth\""), std::string::npos) << "the total is no slice";
    expect_lines_in_order(drawn, {"brush solid #FF0000", "rectangle 6,27 22,49",   // Investment: entry 2
                                  "text 24,27 left \" Investment Accounts\"", "text 257,27 left \" 10.00%\"",
                                  "text 257,96 left \" 40.00%\"", "text 257,119 left \"  0.00%\"",
                                  "text 12,142 left \"Total = $1,000.00\"", "rectangle 329,28 333,170",
                                  "ellipse 378,116 756,494"});
    int pies = 0;
    for (std::size_t at = drawn.find("\npie "); at != std::string::npos; at = drawn.find("\npie ", at + 1)) ++pies;
    EXPECT_EQ(pies, 4) << "no sector for the empty slice";
    EXPECT_NE(drawn.find("text 564,495 centre \"Age 41\""), std::string::npos);
    EXPECT_EQ(layout.pie_x, 564);
    EXPECT_EQ(layout.pie_y, 302);
    EXPECT_EQ(layout.pie_radius, 189);

    // Incoming and outgoing show no shares and no total, yet the legend is as wide as "Total = $1,800.00" would be
    // (700 + 1100; 17 x 11 = 187, more than 88 + 2 x 11 = 110 of the names): the frame's shadow at 6 + 187 + 4.
    surface = make_recording_surface(800, 600, 96);
    draw_year_pie(surface, DrawRect{0, 0, 800, 600}, *d, GraphTabView{GRAPH_INCOMING_OUTGOING, 0, 0, 0}, 0,
                  screen_look(), &layout);
    const std::string in_out = recording_text(surface);
    free_draw_surface(surface);
    EXPECT_NE(in_out.find("\" Outgoing\""), std::string::npos);
    EXPECT_EQ(in_out.find("Total ="), std::string::npos);
    EXPECT_NE(in_out.find("rectangle 197,28 201,"), std::string::npos) << in_out.substr(0, 1500);
    EXPECT_EQ(in_out.find("%\""), std::string::npos);
    EXPECT_EQ(in_out.find("INCOMING"), std::string::npos) << "no heading on screen";
    GraphLook paper = screen_look();
    paper.screen = 0;
    surface = make_recording_surface(800, 600, 96);
    draw_year_pie(surface, DrawRect{0, 0, 800, 600}, *d, GraphTabView{GRAPH_INCOMING_OUTGOING, 0, 0, 0}, 0, paper);
    EXPECT_NE(std::string(recording_text(surface)).find("\"INCOMING/OUTGOING\""), std::string::npos)
        << "the printed pie's heading";
    free_draw_surface(surface);
}

// A group or asset class named by one letter is no series, and so no slice.
TEST(PlotterPainters, OneLetterNamesAreNoSeries) {
    auto d = three_years();
    std::snprintf(d->asset_class_names[0], GRAPH_NAME_SIZE, "S");
    std::snprintf(d->asset_class_names[1], GRAPH_NAME_SIZE, "Bonds");
    d->has_allocations = 1;
    GraphSeries series;
    graph_series_of(*d, GraphTabView{GRAPH_ALLOCATIONS, 0, 0, 0}, series);
    ASSERT_EQ(series.count, 1);
    EXPECT_STREQ(series.labels[0], "Bonds");
    GraphPieSlices slices;
    pie_slices_of(*d, GraphTabView{GRAPH_ALLOCATIONS, 0, 0, 0}, 0, slices);
    EXPECT_EQ(slices.count, 1);
}

// With the Euro the graph's face is Arial and the legend's background takes 4 blanks more than its widest name
// (209 / 11 + 4 = 23), Courier 2.
TEST(PlotterPainters, TheEuroFaceAndItsLegendPad) {
    auto d = three_years();
    parse_graph_command_line("p.tmp Euro");
    const std::string drawn = drawn_graph(*d, NET_WORTH_TAB, screen_look());
    parse_graph_command_line("");
    EXPECT_NE(drawn.find("font \"Arial\" 23x0"), std::string::npos) << drawn.substr(0, 300);
    EXPECT_STREQ(graph_viewer::g_graph_font.face, "Arial");
    EXPECT_EQ(graph_viewer::g_graph_font.height, 23);
    EXPECT_NE(drawn.find("text 551,27 left \"" + std::string(23, ' ') + "\""), std::string::npos);
    EXPECT_NE(drawn_graph(*d, NET_WORTH_TAB, screen_look()).find("font \"Courier\" 23x0"), std::string::npos);
}
