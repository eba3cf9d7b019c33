// The run driver: loop bounds, rows and tables, the net-worth block, red flags, today's money and its way out.
#include "planner/engine/run_driver.h"

#include "planner/engine/plot_file.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_services.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/year_tables.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/file_dialog_log.h"
#include "platform/headless/local_clock_setting.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/result_sink_log.h"
#include "platform/result_sink.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string savings_scenario(float start = 60, float end = 62) {
    std::string folder = start_run_test();
    g_scenario_settings.start_age = start;
    g_scenario_settings.end_age = end;
    add_test_account("Inv", ACCOUNT_INVESTMENT_SAVINGS, 10000, 0);   // no growth: the year end changes nothing
    g_scenario_settings.initial_investment_savings = 10000;
    return folder;
}

bool is_net_worth_line(const std::string& line) {
    std::size_t tabs = 0;
    for (char c : line) tabs += c == '\t';
    return !line.empty() && line[0] >= '0' && line[0] <= '9' && tabs == 7;
}

// The Results lines that begin with a year's age followed by the seven money columns (the net-worth lines).
std::vector<std::string> net_worth_lines() {
    std::vector<std::string> lines;
    for (const std::string& line : results_list_lines()) {
        if (is_net_worth_line(line)) lines.push_back(line);
    }
    return lines;
}

int index_of_line(const std::string& start) {
    const std::vector<std::string>& lines = results_list_lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, start.size(), start) == 0) return static_cast<int>(i);
    }
    return -1;
}

bool all_run_files_closed() {
    for (RunFile* file : {g_accfile, g_bigfile, g_infile, g_outfile, g_rspage1, g_rspage2, g_rspage3, g_rspage4,
                          g_plot_file}) {
        if (file) return false;
    }
    return g_result_file == nullptr;
}

}  // namespace

TEST(RunDriver, RowsAndTablesOfASimpleRun) {
    savings_scenario();
    g_recalc_needed = 1;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(g_recalc_needed, 0);
    EXPECT_EQ(g_year_row, 2);
    for (int row = 0; row <= 2; ++row) {
        EXPECT_EQ(g_year_summary[row].age, 60.0f + row);
        EXPECT_EQ(g_year_summary[row].investment_total, 10000.0f);
        EXPECT_EQ(g_year_summary[row].net_worth, 10000.0f);
        EXPECT_EQ(g_account_year_balances[row][0], 10000.0f);
        EXPECT_EQ(g_account_year_balances[row][1], 10000.0f);   // the total column
    }
    EXPECT_STREQ(g_account_column_names[0], "Inv");
    EXPECT_STREQ(g_account_column_names[1], "Total");
    EXPECT_EQ(g_investment_by_age[62], 10000.0f);
    EXPECT_EQ(g_final_net_worth, 10000.0f);
    EXPECT_EQ(g_final_purchasing_power, 10000.0f);

    std::vector<std::string> lines = net_worth_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "60.0 \t     $10,000.00\t          $0.00\t          $0.00\t          $0.00\t          $0.00"
                        "\t          $0.00\t     $10,000.00");
    EXPECT_EQ(lines[2].substr(0, 5), "62.0 ");
    EXPECT_EQ(g_first_line_of_age[61], index_of_line("61.0 \t"));
    // Dash lines and the "??" marker never reach the list; the blocks' other lines do.
    for (const std::string& line : results_list_lines()) {
        EXPECT_EQ(line.find("------"), std::string::npos);
        EXPECT_NE(line.substr(0, 2), "??");
    }
    int first = index_of_line("60.0 \t");
    ASSERT_GE(first, 0);
    EXPECT_EQ(results_list_lines()[first + 1], "Financial Events:");
    EXPECT_EQ(results_list_lines()[first + 2], "  Inflation Rate = 0.000%");
    EXPECT_EQ(g_result_line_event[first], LINE_OF_DRIVER);
    EXPECT_TRUE(all_run_files_closed());
}

TEST(RunDriver, TheStartAgeAndTheFirstYearFraction) {
    LocalTime march_first{2012, 3, 1, 12, 0, 0};
    set_local_time(march_first);
    struct Case {
        float stored;
        int use_birthday;
        int show_years;
        float start_after;
        float fraction;
        const char* first_line;
    } cases[] = {
        {45.0f, 1, 0, 45.0f + 59.0f / 365.0f, 1.0f - 59.0f / 365.0f, "45.162"},
        {45.0f, 1, 1, 45.0f + 59.0f / 365.0f, 1.0f, "45.162"},
        {45.6f, 0, 0, 45.0f, 1.0f, "45.0 "},
    };
    for (const Case& c : cases) {
        savings_scenario(c.stored, 50);
        g_scenario_settings.use_birthday = static_cast<int16_t>(c.use_birthday);
        g_birth_month = 1;   // born on the first of January: 59 days before the first of March
        g_birth_day = 1;
        g_show_years = static_cast<int16_t>(c.show_years);
        g_scenario_settings.inflation_rate = 4.0f;
        ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
        EXPECT_FLOAT_EQ(+g_scenario_settings.start_age, c.start_after);
        EXPECT_FLOAT_EQ(g_first_year_fraction, c.fraction);
        EXPECT_FLOAT_EQ(g_inflation_by_age[45], 4.0f * c.fraction);
        EXPECT_EQ(net_worth_lines()[0].substr(0, 5), std::string(c.first_line).substr(0, 5));
        // The first year's inflation line shows the rate times the fraction, once.
        char expected[64];
        std::snprintf(expected, sizeof expected, "  Inflation Rate = %.3f%%", 4.0f * c.fraction);
        EXPECT_EQ(results_list_lines()[index_of_line(c.first_line) + 2], expected);
    }
    g_show_years = 0;
    use_real_local_time();
}

TEST(RunDriver, EarlierEventsMoveTheLoopButReportNothing) {
    savings_scenario(60, 63);
    add_test_event(EVENT_DEPOSIT, 58.5f, 59, 100);
    add_test_event(EVENT_DEPOSIT, 1050, 1060, 100);   // switched off: never moves the loop
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(g_first_whole_age, 58.0f);
    EXPECT_EQ(g_year_row, 3);
    EXPECT_EQ(g_year_summary[0].age, 60.0f);
    EXPECT_EQ(net_worth_lines()[0].substr(0, 4), "60.0");

    savings_scenario(60, 63);
    add_test_event(EVENT_DEPOSIT, 1050, 1060, 100);
    add_test_event(EVENT_DEPOSIT, -3e38f, 61, 100);   // a damaged age: the loop starts at 0, not at -3e38
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(g_first_whole_age, 0.0f);
    EXPECT_EQ(g_year_row, 3);
}

TEST(RunDriver, ShortRunCoversTwoYears) {
    savings_scenario(60, 85);
    g_short_run = 1;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    g_short_run = 0;
    EXPECT_EQ(g_year_row, 2);
    EXPECT_EQ(g_year_summary[2].age, 62.0f);
}

TEST(RunDriver, SwitchesSkipTheRun) {
    savings_scenario();
    g_year_row = 77;
    g_no_recalc = 1;
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    g_no_recalc = 0;
    g_run_blocked = 1;
    EXPECT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    g_run_blocked = 0;
    EXPECT_EQ(g_year_row, 77);
}

TEST(RunDriver, SmallTotalsPrintAsZeroAndOnlyAssetAccountsFillTheirField) {
    start_run_test();
    add_test_account("Land", ACCOUNT_ASSET, 5000, 0);
    g_scenario_settings.initial_investment_savings = 0.4f;
    g_scenario_settings.initial_tax_free_savings = -0.99f;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(g_year_summary[0].asset_accounts_total, 5000.0f);
    EXPECT_EQ(g_year_summary[0].investment_total, 0.4f);   // stored before the block zeroes it
    EXPECT_EQ(g_year_summary[1].investment_total, 0.0f);
    EXPECT_EQ(g_year_summary[1].tax_free_total, 0.0f);
    EXPECT_EQ(net_worth_lines()[0].substr(0, 21), "60.0 \t          $0.00");
}

TEST(RunDriver, NegativeNetWorthRaisesOneRedFlag) {
    savings_scenario(60, 63);
    g_scenario_settings.initial_assets = -20000;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(g_flag_net_worth_negative_age, 60);
    const std::vector<std::string>& lines = results_list_lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Red flags at age(s):  (Double click on the red flag to go to that age.)");
    EXPECT_EQ(lines.back(), " 60.0   Your net worth went negative.");
    EXPECT_EQ(last_shown_results_line(), static_cast<int>(lines.size()) - 1);
}

TEST(RunDriver, RedFlagLinesInAgeAndYearMode) {
    start_run_test();
    add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 1, 0);
    g_current_age = 80.0f;
    g_first_report_age = 60.0f;
    clear_red_flags();
    g_flag_transfers_failed_count = 2;
    g_flag_transfers_failed_age = 70;
    g_account_alert_raised = 1;
    g_account_alert_state[0] = 1;
    g_account_alert_age[0] = 66;
    g_show_years = 1;
    g_birth_year = 1950;
    g_birthday_ahead = 0;
    emit_red_flags(RUN_MODE_LIST, nullptr, nullptr);
    g_show_years = 0;
    emit_red_flags(RUN_MODE_LIST, nullptr, nullptr);
    std::vector<std::string> expected = {
        "Red flags at year(s):  (Double click on the red flag to go to that year.)",
        " 2020  There were 2 transfer(s) not completed due to insufficient funds starting at this year.",
        " 2016  Account alert #1 - an account has reached or exceeded it minumum balance.",
        "Red flags at age(s):  (Double click on the red flag to go to that age.)",
        " 70.0   There were 2 transfer(s) not completed due to insufficient funds starting at this age.",
        " 66.0   Account alert #1 - an account has reached or exceeded its minimum balance.",
    };
    EXPECT_EQ(results_list_lines(), expected);
    clear_red_flags();
    g_account_alert_state[0] = 0;
}

TEST(RunDriver, TodaysMoneyTablesAndLines) {
    savings_scenario(60, 63);
    g_scenario_settings.inflation_rate = 10.0f;
    g_todays_dollars = 1;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    g_todays_dollars = 0;
    EXPECT_FLOAT_EQ(g_year_summary[1].investment_total, 10000.0f / 1.1f);
    EXPECT_FLOAT_EQ(g_account_year_balances[2][0], 10000.0f / 1.21f);
    EXPECT_FLOAT_EQ(static_cast<float>(g_purchasing_power_by_row[2]), 10000.0f / 1.21f);
    EXPECT_EQ(g_final_net_worth, 10000.0f);
    EXPECT_FLOAT_EQ(g_investment_by_age[63], 10000.0f / 1.331f);
    EXPECT_EQ(net_worth_lines()[1].substr(0, 20), "61.0 \t     $9,090.91");
    bool values_in = false;
    for (const std::string& line : results_list_lines()) values_in |= line == "\t\t\t\t\t\tAll Values Are In Age 60.00 Dollars";
    EXPECT_TRUE(values_in);
}

TEST(RunDriver, AnEndAgeOf120StaysInsideEveryTable) {
    savings_scenario(0, 120);
    g_scenario_settings.initial_assets = -20000;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(g_year_row, 120);
    EXPECT_EQ(g_year_summary[120].age, 120.0f);
    EXPECT_EQ(g_investment_by_age[120], 10000.0f);
    EXPECT_EQ(g_liabilities_by_age[120], 0.0f);
}

TEST(RunDriver, TheLargestScenarioRunsToTheEnd) {
    std::string folder = start_run_test();
    g_scenario_settings.start_age = 20;
    g_scenario_settings.end_age = 120;
    g_scenario_options.detail_level = 4;
    const int kinds[] = {EVENT_DEPOSIT, EVENT_WITHDRAWAL, EVENT_TRANSFER, EVENT_MORTGAGE, EVENT_LOAN, EVENT_RMD,
                         EVENT_FUNDAMENTALS, EVENT_ITEMIZED_LIST};
    for (int i = 0; i < ACCOUNT_COUNT_MAX; ++i) {
        add_test_account(("Account " + std::to_string(i)).c_str(), i % ACCOUNT_TYPE_COUNT, 1000.0f * i, 5);
        g_account_rate_components_on[i] = static_cast<int16_t>(i % 2);
    }
    for (int i = 0; i < EVENT_COUNT_MAX; ++i) {
        int slot = add_test_event(kinds[i % 8], 20.0f + static_cast<float>(i % 90), 119, 100.0f + i);
        g_events[slot].special = i % 16 == 2 ? SPECIAL_RULE_72T : 0;
        g_events[slot].from_account = static_cast<int16_t>(i % ACCOUNT_COUNT_MAX + 1);
        g_events[slot].equity_account = static_cast<int16_t>(i % ACCOUNT_COUNT_MAX + 1);
    }
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(g_year_row, 100);
    EXPECT_EQ(g_year_summary[100].age, 120.0f);
    EXPECT_EQ(last_line_of(data_file_text(folder, "accfile.tmp")), "Dooone");
    EXPECT_TRUE(all_run_files_closed());
}

TEST(RunDriver, TransfersKeepTheirGrowthChoice) {
    savings_scenario();
    int transfer = add_test_event(EVENT_TRANSFER, 60, 61, 500);
    int switched_off = add_test_event(EVENT_TRANSFER, 1060, 1061, 500);
    g_events[transfer].growth_mode = GROWTH_BOTH;
    g_events[switched_off].growth_mode = GROWTH_RATE_ONLY;
    g_transfer_depletion_noted[switched_off] = 1;   // a note of the last run
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    for (int i = 0; i < g_event_count; ++i) {
        EXPECT_EQ(+g_events[i].growth_mode, g_events[i].start_age < 1000 ? GROWTH_BOTH : GROWTH_RATE_ONLY);
        if (g_events[i].start_age > 1000) {
            EXPECT_EQ(g_transfer_depletion_noted[i], 0);
        }
    }
}

TEST(RunDriver, LoanAmountsArePutBackExactly) {
    savings_scenario(60, 66);
    g_scenario_settings.inflation_rate = 3.0f;
    int now = add_test_event(EVENT_MORTGAGE, 60, 90, 250000.57f, "House now");
    int later = add_test_event(EVENT_MORTGAGE, 63, 90, 100000.33f, "House later");
    g_events[later].todays_dollars = 1;
    g_events[later].growth_mode = GROWTH_INFLATION_ONLY;
    g_events[later].down_payment = 20000.11f;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(+g_events[now].amount, 250000.57f);
    EXPECT_EQ(+g_events[later].amount, 100000.33f);
    EXPECT_EQ(+g_events[later].down_payment, 20000.11f);
}

TEST(RunDriver, FilesAreClosedOnEveryWayOut) {
    struct Case {
        const char* what;
        int mode;
        int expected;
    } cases[] = {
        {"save dialog cancelled", RUN_MODE_RESULT_FILE, 0},
        {"result file cannot be opened", RUN_MODE_RESULT_FILE, 0},
        {"plot file cannot be opened", RUN_MODE_PRINT_FILE, 0},
        {"a page file cannot be opened", RUN_MODE_PRINT_FILE, 0},
        {"scenario text only", RUN_MODE_PRINT_FILE, 1},
        {"lines suppressed", RUN_MODE_PRINT_FILE, 0},
        {"scenario description saved", RUN_MODE_RESULT_FILE, 0},
        {"ages refused", RUN_MODE_LIST, 0},
    };
    for (const Case& c : cases) {
        std::string folder = savings_scenario();
        std::string what = c.what;
        if (what == "result file cannot be opened") queue_file_dialog_answer(folder + "no" PATH_SEP "r.txt");
        if (what == "scenario description saved") {
            queue_file_dialog_answer(folder + "r.txt");
            g_save_scenario_text = 1;
        }
        if (what == "plot file cannot be opened") std::filesystem::create_directory(folder + "plotinf01.tmp");
        if (what == "a page file cannot be opened") std::filesystem::create_directory(folder + "infile.tmp");
        if (what == "scenario text only") g_scenario_text_only = 1;
        if (what == "lines suppressed") g_suppress_result_lines = 1;
        if (what == "ages refused") g_scenario_settings.end_age = 50;
        EXPECT_EQ(run_scenario(nullptr, c.mode), c.expected) << c.what;
        EXPECT_TRUE(all_run_files_closed()) << c.what;
        g_scenario_text_only = g_suppress_result_lines = g_save_scenario_text = 0;
    }
}

TEST(RunDriver, PrintAndResultFilesHoldTheLines) {
    std::string folder = savings_scenario();
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_PRINT_FILE), 1);
    std::string print = data_file_text(folder, PRINT_FILE_NAME);
    EXPECT_EQ(print.substr(0, 30), "          Financial Scenario:\n");
    EXPECT_NE(print.find("\n\n\n??\n"), std::string::npos);
    EXPECT_NE(print.find("\n60.0 \t     $10,000.00"), std::string::npos);
    // At levels 3 and 4 two dash lines end each yearly block in a file.
    EXPECT_NE(print.find(std::string(185, '-') + "\n" + std::string(185, '-') + "\n"), std::string::npos);
    EXPECT_EQ(g_result_line_count, 0);

    savings_scenario();
    std::string path = folder + "results.txt";
    queue_file_dialog_answer(path);
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_RESULT_FILE), 1);
    ASSERT_EQ(recorded_file_dialogs().size(), 1u);
    EXPECT_EQ(recorded_file_dialogs()[0].title, "Save Results To A Text File");
    EXPECT_EQ(recorded_file_dialogs()[0].first_pattern, "*.txt");
    std::string text = read_text_file(path);
    EXPECT_NE(text.find("\n\n??\n"), std::string::npos);
    EXPECT_EQ(text.find("Financial Scenario:"), std::string::npos);
    EXPECT_NE(text.find("\n62.0 \t     $10,000.00"), std::string::npos);
}

TEST(RunDriver, SummaryLevelsListOnlyTheNetWorthBlock) {
    savings_scenario();
    g_scenario_options.detail_level = 1;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(net_worth_lines().size(), 3u);
    EXPECT_EQ(index_of_line("Financial Events:"), -1);   // written outside the blocks: left out at level 1
    EXPECT_EQ(index_of_line("  Inflation Rate"), -1);
}

TEST(RunDriver, TheResultsListKeepsItsPlace) {
    savings_scenario();
    platform_set_results_list(reinterpret_cast<WindowHandle>(0x101));
    set_results_top_line(4);
    g_results_view_mode = 1;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    EXPECT_EQ(g_results_saved_top, 4);
    EXPECT_EQ(last_shown_results_line(), 4);
    EXPECT_FALSE(last_shown_results_line_selected());
    EXPECT_EQ(g_keep_results_position, 0);
    platform_set_results_list(nullptr);
    g_results_view_mode = 0;
}
