// The result-line sink: detail levels, the Results list and its line-to-event table, result files, today's money.
#include "planner/engine/result_lines.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "planner/model/report_ids.h"
#include "common/helpers/number_text.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/result_sink_log.h"
#include "platform/result_sink.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int emit_to_list(const char* text, int event_index = 5) {
    std::size_t before = results_list_lines().size();
    emit_result_line(RUN_MODE_LIST, nullptr, nullptr, RESULTS_LIST_CONTROL, text, event_index);
    return static_cast<int>(results_list_lines().size() - before);
}

class RunResultLines : public ::testing::Test {
protected:
    void SetUp() override {
        start_run_test();
        g_current_age = 60.0f;
        g_first_report_age = 60.0f;
        g_scenario_settings.start_age = 50.0f;
        g_result_line_count = 0;
    }
};

}  // namespace

TEST_F(RunResultLines, DetailLevelsKeepAndDropLines) {
    const char* detail = "          Interest 12.00";
    const char* plain = "  Deposit - Savings";
    enum Block { NONE, SUMMARY, ACCOUNT_SUMMARY, NET_WORTH };
    struct Case {
        int level;
        Block block;
        const char* text;
        int kept;
    } cases[] = {
        {1, NONE, plain, 0},           {2, NONE, plain, 0},           {3, NONE, plain, 1},
        {4, NONE, plain, 1},           {1, SUMMARY, plain, 1},        {1, SUMMARY, detail, 0},
        {2, SUMMARY, detail, 1},       {1, NET_WORTH, plain, 1},      {2, NET_WORTH, detail, 1},
        {1, ACCOUNT_SUMMARY, plain, 1}, {3, SUMMARY, detail, 1},
    };
    for (const Case& c : cases) {
        g_scenario_options.detail_level = c.level;
        g_in_summary_block = c.block == SUMMARY;
        g_in_account_summary_block = c.block == ACCOUNT_SUMMARY;
        g_in_net_worth_block = c.block == NET_WORTH;
        EXPECT_EQ(emit_to_list(c.text), c.kept) << "level " << c.level << " block " << c.block << " " << c.text;
    }
    // Level 1, a detail line inside the summary block passes while the account summary is being written.
    g_scenario_options.detail_level = 1;
    g_in_summary_block = 1;
    g_in_account_summary_block = 1;
    g_account_summary = 1;
    EXPECT_EQ(emit_to_list(detail), 1);
}

TEST_F(RunResultLines, LevelZeroIsTakenAsThreeAndLevelFourTurnsOnDetail) {
    g_scenario_options.detail_level = 0;
    EXPECT_EQ(emit_to_list("  a line"), 1);
    EXPECT_EQ(+g_scenario_options.detail_level, 3);
    EXPECT_EQ(g_detailed_lines, 0);
    g_scenario_options.detail_level = 4;
    emit_to_list("  a line");
    EXPECT_EQ(g_detailed_lines, 1);
    EXPECT_EQ(g_yearly_summary, 1);
    g_in_net_worth_block = 1;
    g_scenario_options.detail_level = 3;
    emit_to_list("  a line");
    EXPECT_EQ(g_in_net_worth_block, 0);
}

TEST_F(RunResultLines, ListRowsMapBackToTheirEventsAndMarkTheFirstLineOfAnAge) {
    g_first_line_of_age[60] = -7;
    EXPECT_EQ(emit_to_list("------------", 1), 0);   // rules are for printed output only
    EXPECT_EQ(emit_to_list("??", 1), 0);
    EXPECT_EQ(emit_to_list("65.5\tnot a year start", 2), 1);
    EXPECT_EQ(g_first_line_of_age[60], -7);
    EXPECT_EQ(emit_to_list("60.0\tthe year starts", 3), 1);
    EXPECT_EQ(g_first_line_of_age[60], 1);
    EXPECT_EQ(emit_to_list("$1.05 also marks", 4), 1);
    EXPECT_EQ(g_first_line_of_age[60], 2);
    EXPECT_EQ(g_result_line_count, 3);
    EXPECT_EQ(g_result_line_event[0], 2);
    EXPECT_EQ(g_result_line_event[1], 3);
    EXPECT_EQ(g_result_line_event[2], 4);
    EXPECT_EQ(results_list_lines()[1], "60.0\tthe year starts");

    g_current_age = 59.0f;   // before the first reported year nothing reaches the list
    EXPECT_EQ(emit_to_list("59.0 early"), 0);
    g_current_age = 120.0f;  // the end-age block of a run to 120 has an entry of its own
    emit_to_list("120.0 end");
    EXPECT_EQ(g_first_line_of_age[120], 3);
}

TEST_F(RunResultLines, LinesPastTheTableStillReachTheList) {
    g_result_line_count = RESULT_LINE_TABLE_SIZE - 1;
    g_result_line_event[RESULT_LINE_TABLE_SIZE - 1] = 0;
    EXPECT_EQ(emit_to_list("last with an event", 9), 1);
    EXPECT_EQ(emit_to_list("beyond the table", 9), 1);
    EXPECT_EQ(g_result_line_event[RESULT_LINE_TABLE_SIZE - 1], 9);
    EXPECT_EQ(g_result_line_count, RESULT_LINE_TABLE_SIZE + 1);
}

TEST_F(RunResultLines, OtherListBoxesGetPlainStrings) {
    emit_result_line(RUN_MODE_LIST, nullptr, reinterpret_cast<WindowHandle>(0x42), 300, "probe line", 1);
    ASSERT_EQ(list_box_lines().size(), 1u);
    EXPECT_EQ(list_box_lines()[0].control_id, 300);
    EXPECT_TRUE(results_list_lines().empty());
}

TEST_F(RunResultLines, ResultFilesGetRulesAndParagraphBreaks) {
    std::string path = make_temp_folder() + "result.txt";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    emit_result_line(RUN_MODE_RESULT_FILE, file, nullptr, 101, "first", 0);
    emit_result_line(RUN_MODE_RESULT_FILE, file, nullptr, 101, "??", 0);
    emit_result_line(RUN_MODE_RESULT_FILE, file, nullptr, 101, "------", 0);
    g_current_age = 59.0f;
    emit_result_line(RUN_MODE_RESULT_FILE, file, nullptr, 101, "too early", 0);
    emit_result_line(RUN_MODE_PRINT_FILE, nullptr, nullptr, 101, "no file open", 0);
    std::fclose(file);
    EXPECT_EQ(read_text_file(path), "first\n\n\n??\n------\n");
    EXPECT_EQ(g_result_line_count, 0);
}

TEST_F(RunResultLines, TodaysMoneyRewritesEveryAmount) {
    for (int age = 50; age < 60; ++age) g_inflation_by_age[age] = 3.0f;
    g_todays_dollars = 1;
    emit_to_list("  Deposit $1,000.00 into Savings, fee $-50.00, Rate 3%");
    EXPECT_EQ(results_list_lines().back(), "  Deposit $744.09 into Savings, fee $-37.20, Rate 3%");
    g_todays_dollars = 0;
}

TEST_F(RunResultLines, CapitalRInWordsIsNoRandOrRupeeAmount) {
    for (int age = 50; age < 60; ++age) g_inflation_by_age[age] = 3.0f;
    struct Case {
        int currency;
        const char* line;
        const char* expected;
    } cases[] = {
        {CURRENCY_RANDS, "Rate R1,000.00 Retirement", "Rate R744.09 Retirement"},
        {CURRENCY_RUPEES, "Rate Rs.1,000.00 Retirement", "Rate Rs.744.09 Retirement"},
        {CURRENCY_DOLLARS, "Rate $ and $x stay", "Rate $ and $x stay"},
    };
    for (const Case& c : cases) {
        set_currency(c.currency);
        char line[RESULT_LINE_SIZE];
        std::snprintf(line, sizeof line, "%s", c.line);
        convert_line_to_todays_dollars(line, sizeof line);
        EXPECT_STREQ(line, c.expected);
    }
    set_currency(CURRENCY_DOLLARS);
}

TEST_F(RunResultLines, TodaysMoneyNeverGrowsALinePastItsBuffer) {
    for (int age = 50; age < 60; ++age) g_inflation_by_age[age] = -50.0f;   // amounts double every year
    char line[24] = "$1.00 $2.00 $3.00";
    char guard[8] = "GUARD";
    convert_line_to_todays_dollars(line, sizeof line);
    EXPECT_EQ(std::strlen(line), sizeof line - 1);
    EXPECT_STREQ(guard, "GUARD");
    EXPECT_EQ(std::string(line).substr(0, 10), "$1,024.00 ");
}

TEST_F(RunResultLines, EventDescriptionLinesCarryTheirGroupMarker) {
    int slot = add_test_event(EVENT_DEPOSIT, 45, 50, 100);
    g_event_extensions[slot].baseline_only = 1;
    g_event_extensions[slot].in_group[2] = 1;
    std::string path = make_temp_folder() + "events.txt";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    emit_event_list_line(RUN_MODE_RESULT_FILE, file, nullptr, " 45.0 Deposit of $100.00", slot);
    std::fclose(file);
    EXPECT_EQ(read_text_file(path), " 45.0 (B2) Deposit of $100.00       \n");

    // A switched-off event leaves out its head and its details; an event at 100 or later keeps its head.
    int off = add_test_event(EVENT_DEPOSIT, 1045, 50, 100);
    int late = add_test_event(EVENT_DEPOSIT, 101, 110, 100);
    file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    emit_event_list_line(RUN_MODE_RESULT_FILE, file, nullptr, "1045.0 switched off", off);
    emit_event_list_line(RUN_MODE_RESULT_FILE, file, nullptr, "        its detail", off);
    emit_event_list_line(RUN_MODE_RESULT_FILE, file, nullptr, "101.0 late", late);
    emit_event_list_line(RUN_MODE_RESULT_FILE, file, nullptr, "        late detail", late);
    std::fclose(file);
    EXPECT_EQ(read_text_file(path), "101.0 late\n        late detail\n");

    EXPECT_EQ(emit_event_list_line(RUN_MODE_LIST, nullptr, nullptr, "first", slot), 0);
    EXPECT_EQ(emit_event_list_line(RUN_MODE_LIST, nullptr, nullptr, "second", slot), 1);
    ASSERT_EQ(event_list_lines().size(), 2u);
    EXPECT_EQ(event_list_lines()[1].event_index, slot);
}

// A rate line's figure is the fixed text cut to its field, tidied and given a '%', as the field of a dialog would
// show it: the same characters as formatting, trimming and appending one after the other.
TEST(RateLineFigure, TheFieldsTextTidiedWithAPercent) {
    const float rates[] = {0.0f, -0.0f, 4.0f, -2.5f, 0.0005f, 12.3456f, -99.9995f, 1e9f, 3.4e38f, -3.4e38f};
    for (float rate : rates) {
        for (int groups : {0, 1}) {
            SCOPED_TRACE(std::to_string(rate) + (groups ? " groups" : ""));
            g_current_report_id = groups ? REPORT_COMPARE_GROUPS : 0;
            char text[NUMBER_TEXT_SIZE + 2];
            char expected[64];
            std::snprintf(expected, 32, "%-9.2f", static_cast<double>(rate));
            trim_field_text(expected);
            std::strcat(expected, "%");
            EXPECT_EQ(rate_percent_text(text, rate, 2, 9, 32), std::strlen(expected));
            EXPECT_STREQ(text, expected);
            std::snprintf(expected, 63, "%-7.3f", static_cast<double>(rate));
            trim_field_text(expected);
            std::strcat(expected, "%");
            rate_percent_text(text, rate, 3, 7, 64);
            EXPECT_STREQ(text, expected);
        }
    }
    g_current_report_id = 0;
}
