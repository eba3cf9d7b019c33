// The Results pane's reading of its lines: alerts, negative amounts, the row painter, Go To, the double click
// and the drill-down of a summary figure.
#include "planner/reports/results_lines.h"
#include "planner/reports/results_pane_steps.h"

#include "planner/engine/result_lines.h"
#include "planner/model/run_state.h"
#include "planner/model/report_state.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/message_box_log.h"

#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ResultsLines : public ::testing::Test {
protected:
    void SetUp() override {
        g_scenario_settings.start_age = 30.0f;
        g_scenario_settings.end_age = 84.0f;
        g_birth_year = 1960;
        g_birthday_ahead = 0;
        g_show_years = 0;
        g_todays_dollars = 0;
        g_quiet = 0;
        set_currency(CURRENCY_DOLLARS);
        clear_recorded_boxes();
    }
    void TearDown() override {
        g_show_years = 0;
        g_todays_dollars = 0;
        g_birthday_ahead = 0;
        clear_recorded_boxes();
    }
};

TEST_F(ResultsLines, AlertsAndNegativeAmounts) {
    struct Case {
        const char* line;
        bool alert;
        bool negative;
    } cases[] = {
        {"Your net worth went negative at 71", true, false},
        {"The withdrawal account Savings", false, false},
        {"The withdrawal account Savings was depleted", true, false},
        {"65.0  Taxes = $-120.00", false, true},
        {" 65.0 Net = $-120.00", false, false},
        {"-65.0 Net = $-120.00", false, false},
        {"65.0  Taxes = $120.00", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(results_line_is_alert(c.line), c.alert) << c.line;
        EXPECT_EQ(results_line_has_negative_amount(c.line), c.negative) << c.line;
    }
}

TEST_F(ResultsLines, RowPainterShowsTheCalendarYearAndTheTodaysDollarsLine) {
    const int lefts[8] = {0, 60, 120, 180, 240, 300, 360, 420};
    const int rights[8] = {60, 120, 180, 240, 300, 360, 420, 480};
    g_graph_colours[14] = rgb(255, 0, 0);
    g_graph_colours[15] = rgb(200, 200, 200);
    DrawSurface* s = make_recording_surface(1000, 100, 96);
    g_show_years = 1;
    g_birthday_ahead = 1;
    for (bool selected : {false, true}) {
        clear_recording(s);
        paint_results_row(s, DrawRect{0, 0, 960, 16}, lefts, rights, "65.0 1,000.00 $-5.00", 1, selected);
        std::string text = recording_text(s);
        EXPECT_NE(text.find("box 0,0 60,16 left \"2026\""), std::string::npos) << text;  // 65 + 1960 + 1
        EXPECT_EQ(text.find("#FF0000") != std::string::npos, !selected);
    }
    // A quiet run leaves the alert texts black but still shows a negative amount in its colour.
    g_quiet = 1;
    for (const char* line : {"65.0 1,000.00 $-5.00", "Your net worth went negative at 71"}) {
        clear_recording(s);
        paint_results_row(s, DrawRect{0, 0, 960, 16}, lefts, rights, line, 1, false);
        EXPECT_EQ(std::string(recording_text(s)).find("#FF0000") != std::string::npos, line[0] == '6') << line;
    }
    g_quiet = 0;
    g_show_years = 0;
    clear_recording(s);
    paint_results_row(s, DrawRect{0, 0, 960, 16}, lefts, rights, "All Values Are In", 2, false);
    EXPECT_EQ(std::string(recording_text(s)).find("text "), std::string::npos);  // an empty banded row
    g_todays_dollars = 1;
    clear_recording(s);
    paint_results_row(s, DrawRect{0, 0, 960, 16}, lefts, rights, "All Values Are In", 2, false);
    EXPECT_NE(std::string(recording_text(s)).find("\"All Values Are In Age 30.00 Dollars\""), std::string::npos);
    free_draw_surface(s);
}

int go_to(const char* field, std::int32_t* age) {
    static char pane_tag;
    set_control_text(&pane_tag, 120, field);
    return read_go_to_age(&pane_tag, age);
}

TEST_F(ResultsLines, GoToAcceptsAgesAndTheRunsYearsAndRefusesTheRest) {
    // "65.5x": the 4 characters taken in are a good age, the field is not.
    for (const char* bad : {"", "abc", "0", "121", "65x", "65.5x"}) {
        std::int32_t age = -1;
        EXPECT_EQ(go_to(bad, &age), 0) << bad;
        EXPECT_EQ(age, -1);
    }
    ASSERT_EQ(recorded_boxes().size(), 6u);
    EXPECT_EQ(recorded_boxes()[0].text, "An age must be between 1.0 and 120.0.");
    EXPECT_EQ(recorded_boxes()[0].caption, "AGE ERROR");
    EXPECT_EQ(recorded_boxes()[0].flags, BOX_ICONERROR | BOX_SYSTEMMODAL);
    std::int32_t age = 0;
    EXPECT_EQ(go_to("65.5", &age), 1);
    EXPECT_EQ(age, 65);
    g_show_years = 1;
    g_birthday_ahead = 1;
    EXPECT_EQ(go_to("2026", &age), 1);
    EXPECT_EQ(age, 65);
    EXPECT_STREQ(g_go_to_text, "2026");
    EXPECT_EQ(recorded_boxes().size(), 6u);
}

TEST_F(ResultsLines, DoubleClickMovesToTheLinesAgeOrYear) {
    std::int32_t age = 0;
    char field[16];
    ASSERT_EQ(double_clicked_age("65.0  Net Worth", 0, &age, field, sizeof field), 1);
    EXPECT_EQ(age, 65);
    EXPECT_STREQ(field, " 65");
    EXPECT_EQ(double_clicked_age("Event line", 0, &age, field, sizeof field), 0);
    EXPECT_EQ(double_clicked_age("20.0  before the start", 0, &age, field, sizeof field), 0);
    // The whole age counts: 84.5 lies in a run that ends at 84, 85.0 does not.
    ASSERT_EQ(double_clicked_age("84.5  Net Worth", 0, &age, field, sizeof field), 1);
    EXPECT_EQ(age, 84);
    EXPECT_EQ(double_clicked_age("85.0  Net Worth", 0, &age, field, sizeof field), 0);
    g_show_years = 1;
    g_birthday_ahead = 1;
    // 2026 is age 65 with the birthday still ahead, and 66 once it has passed this year.
    ASSERT_EQ(double_clicked_age("2026  Net Worth", 1, &age, field, sizeof field), 1);
    EXPECT_EQ(age, 65);
    EXPECT_STREQ(field, " 2026");
    EXPECT_EQ(go_to(field, &age), 1);
    EXPECT_EQ(age, 65);
    g_birthday_ahead = 0;
    ASSERT_EQ(double_clicked_age("2026  Net Worth", 0, &age, field, sizeof field), 1);
    EXPECT_EQ(age, 66);
    EXPECT_EQ(double_clicked_age("65.0  an age while years are shown", 0, &age, field, sizeof field), 0);
}

TEST_F(ResultsLines, RightClickDrillsTheSummaryFigureOfItsAgeAndTheLastAgeToo) {
    g_scenario_settings.end_age = 72.0f;
    for (int a = 0; a < 120; ++a) g_first_line_of_age[a] = 0;
    for (int a = 30; a <= 72; ++a) g_first_line_of_age[a] = (a - 30) * 10;
    g_drill_active = 0;
    EXPECT_EQ(results_drill_target("  Net Worth = $1.00", 405, 430), 0);
    EXPECT_EQ(g_drill_active, 0) << "no summary text, no drill-down";
    ASSERT_EQ(results_drill_target("      Taxes = $1,578.91", 405, 430), 1);
    EXPECT_EQ(g_drill_active, 1);
    g_drill_active = 0;
    EXPECT_EQ(g_drill_year, 70);
    EXPECT_EQ(g_drill_category, 9);
    EXPECT_EQ(g_drill_column, 5);
    EXPECT_STREQ(g_drill_caption, "Taxes Paid Age 70");
    EXPECT_STREQ(g_results_click_text, "      Taxes = $1,578.91") << "the right-clicked line is kept as a click keeps it";
    // The last age runs to the end of the list.
    ASSERT_EQ(results_drill_target("  Deposits = $5.00", 425, 430), 1);
    EXPECT_EQ(g_drill_year, 72);
    EXPECT_EQ(results_drill_target("                              Taxes = $1.00", 405, 430), 0);  // past character 29
    EXPECT_EQ(results_drill_target("  Net Worth = $1.00", 405, 430), 0);
    for (int a = 0; a < 120; ++a) g_first_line_of_age[a] = 0;
}

}  // namespace
