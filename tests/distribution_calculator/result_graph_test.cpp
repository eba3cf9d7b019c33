// The calculator's two bar graphs drawn on the recording surface, and where the mouse finds their bars.
#include "distribution_calculator/result_graph.h"
#include "distribution_calculator/withdrawal_schedule.h"
#include "plotters/graph_file.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

std::unique_ptr<WithdrawalSchedule> schedule_of(const float (&balances)[4], float withdrawal) {
    auto s = std::make_unique<WithdrawalSchedule>();
    s->year_count = 4;
    for (int k = 0; k < 4; ++k) {
        s->age[k] = 60.0f + k;
        s->balance[k] = balances[k];
        s->withdrawal[k] = withdrawal;
    }
    return s;
}

ResultGraphLook look() {
    ResultGraphLook l{DEFAULT_GRAPH_COLOURS, FontSpec{}};
    l.font.height = 12;
    l.font.weight = 400;
    std::strcpy(l.font.face, "Courier New");
    return l;
}

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(ResultGraph, BothHalvesDrawTheirTitleAgesAndOneBarPerRow) {
    const float balances[4] = {30000.0f, 20000.0f, 10000.0f, -5000.0f};
    auto s = schedule_of(balances, 12000.0f);
    DrawSurface* surface = make_recording_surface(400, 400, 96);
    ResultGraphLayout upper{}, lower{};
    draw_result_graph(surface, DrawRect{0, 0, 400, 400}, *s, 0, look(), &upper);
    draw_result_graph(surface, DrawRect{0, 0, 400, 400}, *s, 1, look(), &lower);
    const std::string text = recording_text(surface);
    free_draw_surface(surface);
    EXPECT_NE(text.find("Account Balances"), std::string::npos);
    EXPECT_NE(text.find("Annual Withdrawals"), std::string::npos);
    EXPECT_EQ(count_of(text, "\"Age\""), 2);
    EXPECT_EQ(count_of(text, "\"63\""), 2);
    EXPECT_NE(text.find("\"-$"), std::string::npos) << "a negative balance labels the axis with -";
    ASSERT_EQ(upper.years, 4);
    EXPECT_LT(upper.axis_minimum, 0.0f);
    EXPECT_GE(upper.axis_maximum, 30000.0f);
    EXPECT_LE(upper.plot_bottom, 200);
    EXPECT_GT(lower.plot_bottom - lower.plot_height, 200);

    // The mouse: a bar's row inside the plot, none at the right edge of the last bar or above the plot.
    const int y = upper.plot_bottom - 1;
    EXPECT_EQ(result_graph_row_at(upper, upper.plot_left, y), 0);
    EXPECT_EQ(result_graph_row_at(upper, upper.plot_left + upper.bar_width * 3, y), 3);
    EXPECT_EQ(result_graph_row_at(upper, upper.plot_left + upper.bar_width * 4, y), -1);
    EXPECT_EQ(result_graph_row_at(upper, upper.plot_left, upper.plot_bottom - upper.plot_height - 1), -1);
}

TEST(ResultGraph, AnEmptyScheduleDrawsNothing) {
    WithdrawalSchedule empty{};
    DrawSurface* surface = make_recording_surface(400, 400, 96);
    ResultGraphLayout layout{};
    draw_result_graph(surface, DrawRect{0, 0, 400, 400}, empty, 0, look(), &layout);
    EXPECT_STREQ(recording_text(surface), "");
    EXPECT_EQ(layout.years, 0);
    free_draw_surface(surface);
}

TEST(ResultGraph, TipTexts) {
    char text[64];
    result_tip_text(1234.6f, text, sizeof text);
    EXPECT_STREQ(text, " $1,235.00");
    result_tip_text(-1234.6f, text, sizeof text);
    EXPECT_STREQ(text, "-$1,235.00");
}

// The background saved under a tip: a 70-wide, 16-high text at (300, 120) keeps (180, 120)-(780, 168); a text
// of 25 units keeps only the store's 60 rows.
TEST(ResultGraph, TipSavedArea) {
    const DrawRect a = result_tip_saved_area(300, 120, 70, 16);
    EXPECT_EQ(a.left, 180);
    EXPECT_EQ(a.top, 120);
    EXPECT_EQ(a.right, 780);
    EXPECT_EQ(a.bottom, 168);
    const DrawRect b = result_tip_saved_area(10, 5, 40, 25);
    EXPECT_EQ(b.left, -80);
    EXPECT_EQ(b.right - b.left, TIP_STORE_WIDTH);
    EXPECT_EQ(b.bottom - b.top, TIP_STORE_HEIGHT);
}

// Without colors.dat the calculator draws with its own colours, not the graph viewer's: the grid in entry 13
// (100, 100, 100), the text background entry 12 (200, 0, 100), the bars in entry 1.
TEST(ResultGraph, TheCalculatorsOwnColoursBeforeColorsDat) {
    EXPECT_EQ(CALCULATOR_DEFAULT_COLOURS[0], rgb(82, 28, 142));
    EXPECT_EQ(CALCULATOR_DEFAULT_COLOURS[3], rgb(213, 208, 21));
    EXPECT_EQ(CALCULATOR_DEFAULT_COLOURS[11], rgb(213, 208, 21));
    EXPECT_EQ(CALCULATOR_DEFAULT_COLOURS[14], rgb(255, 0, 0));
    const float balances[4] = {30000.0f, 20000.0f, 10000.0f, 5000.0f};
    auto s = schedule_of(balances, 12000.0f);
    ResultGraphLook own = look();
    own.colours = CALCULATOR_DEFAULT_COLOURS;
    DrawSurface* surface = make_recording_surface(400, 400, 96);
    ResultGraphLayout upper{};
    draw_result_graph(surface, DrawRect{0, 0, 400, 400}, *s, 0, own, &upper);
    const std::string text = recording_text(surface);
    free_draw_surface(surface);
    EXPECT_NE(text.find("pen solid 1 #646464"), std::string::npos) << "a grey grid";
    EXPECT_NE(text.find("background transparent #C80064"), std::string::npos);
    EXPECT_EQ(text.find("#C8C8C8"), std::string::npos) << "the viewer's light grey is not the calculator's";
    EXPECT_NE(text.find("brush solid #0000FF"), std::string::npos);
}
