// The summary and account balance pages and the export of the shown report, on the run's tables set by hand.
#include "planner/reports/account_balance_pages.h"
#include "planner/reports/account_report.h"
#include "planner/reports/allocation_pages.h"
#include "planner/reports/cash_flow_pages.h"
#include "planner/reports/compare_groups_pages.h"
#include "planner/engine/group_comparison.h"
#include "planner/reports/event_pages.h"
#include "planner/reports/results_pages.h"
#include "planner/reports/run_lines.h"
#include "planner/reports/in_out_pages.h"
#include "planner/reports/report_export.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/reports/summary_pages.h"
#include "planner/reports/table_pages.h"

#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/file_system_log.h"
#include "platform/headless/menu_items_setting.h"
#include "platform/headless/message_box_log.h"
#include "planner/host/main_window_state.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The text followed by the number (built by appending, which every compiler reads without a warning).
std::string joined(const char* text, long number) {
    std::string out(text);
    out += std::to_string(number);
    return out;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ReportGenerators : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        copy_text(g_base_folder, folder_.c_str());
        std::memset(g_year_summary, 0, sizeof g_year_summary);
        std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
        g_show_years = 0;
        g_birth_year = 1960;
        g_birthday_ahead = 0;
        g_percent_mode = 0;
        g_taxes_withheld = 0;
        g_report_graphs_allowed = 0;
        g_preferences.report_copies_off = 0;
        saved_lines_ = g_lines_per_page;
        saved_graph_lines_ = g_lines_per_page_graphs;
        // A Letter page at 600 dpi with the default margins, whatever printer the machine has.
        g_lines_per_page = 42;
        g_lines_per_page_graphs = 28;
        saved_accounts_ = g_account_count;
        saved_settings_ = g_scenario_settings;
        saved_transfers_ = g_scenario_options.include_transfers;
        clear_recorded_boxes();
    }
    void TearDown() override {
        g_lines_per_page = saved_lines_;
        g_lines_per_page_graphs = saved_graph_lines_;
        g_account_count = saved_accounts_;
        g_scenario_settings = saved_settings_;
        g_scenario_options.include_transfers = saved_transfers_;
        g_show_years = 0;
        g_percent_mode = 0;
        g_current_report_id = 0;
        clear_recorded_boxes();
    }
    // Year rows for ages first.. with the given incoming and outgoing.
    static void set_years(int first, int rows, float incoming, float outgoing) {
        for (int i = 0; i < rows; ++i) {
            g_year_summary[i].age = static_cast<float>(first + i);
            g_year_summary[i].total_incoming = incoming;
            g_year_summary[i].total_outgoing = outgoing;
        }
        g_year_row = rows - 1;
    }
    // A file's text with the line ends the C library's text mode writes read back as newlines.
    std::string file(const std::string& name) const {
        std::string text = read_file_text(folder_ + name);
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }
    static int rows_of(const std::string& page) {
        int rows = 0;
        for (const std::string& line : lines_of(page))
            if (line.size() > 4 && line.find("---") == std::string::npos && line.find("Dooo") == std::string::npos &&
                line.rfind(" Age", 0) != 0)
                ++rows;
        return rows;
    }
    std::string folder_;
    int saved_lines_ = 0, saved_graph_lines_ = 0, saved_accounts_ = 0;
    ScenarioSettings saved_settings_ = {};
    std::int16_t saved_transfers_ = 0;
};

TEST_F(ReportGenerators, IncomingOutgoingTableOfThreeYears) {
    set_years(30, 4, 1000.0f, 500.0f);   // the last year row is not listed
    EXPECT_EQ(write_summary_pages(4, SCREEN_PAGES), 1);
    EXPECT_EQ(file("spage1"), " Age\tIncoming\tOutgoing\n---------------------------\n\n"
                              " 30.0\t      1000.00\t       500.00\n"
                              " 31.0\t      1000.00\t       500.00\n"
                              " 32.0\t      1000.00\t       500.00\nDooooone");
}

TEST_F(ReportGenerators, SummaryKindsTheirHeadersRowsAndTotals) {
    set_years(64, 3, 100.0f, 40.0f);
    g_year_summary[0].age = 64.5f;
    g_year_summary[0].net_worth = 5000.0f;
    g_liabilities_by_age[64] = 75.0f;
    g_taxes_withheld = 1;
    g_show_years = 1;
    g_birthday_ahead = 1;
    ASSERT_EQ(write_summary_pages(1, SCREEN_PAGES), 1);
    std::vector<std::string> net = lines_of(file("spage1"));
    ASSERT_EQ(net.size(), 7u);   // header, dashes, blank, every year row, terminator
    EXPECT_EQ(net[0], " Year\tNet Worth\tInvestment Accounts\tTax-Free Accounts\tRetirement Accounts\tAsset Accounts\t"
                      "Equity Accounts\tLiabilities");
    // Age 64.5 with the birthday ahead: 1960 + 64 + 1.
    EXPECT_EQ(net[3], "2025\t      5000.00\t         0.00\t         0.00\t         0.00\t         0.00\t         0.00\t"
                      "        75.00");
    ASSERT_EQ(write_summary_pages(2, SCREEN_PAGES), 1);
    std::vector<std::string> in = lines_of(file("spage1"));
    EXPECT_NE(in[0].find("\tTotal Incoming\t**Deposits\t"), std::string::npos);
    ASSERT_EQ(in.size(), 7u);   // two rows, the totals row, the terminator
    EXPECT_EQ(in[5].substr(0, 19), "-99.0\t       200.00");
    EXPECT_EQ(in[6], "Dooooone");
    g_year_row = 0;
    EXPECT_EQ(write_summary_pages(3, SCREEN_PAGES), 0);
    EXPECT_EQ(lines_of(file("spage1")).back(), "Dooooone");
}

TEST_F(ReportGenerators, PrintedSummaryBreaksAfterOneRowLessThanThePage) {
    set_years(30, 61, 10.0f, 5.0f);
    g_lines_per_page = 50;
    ASSERT_EQ(write_summary_pages(2, PRINTER_PAGES), 2);
    EXPECT_EQ(rows_of(file("rpage1")), 49);
    std::string second = file("rpage2");
    EXPECT_EQ(rows_of(second), 12);   // 11 rows and the totals row, last on the last page
    EXPECT_NE(second.find("\n-99.0\t       600.00"), std::string::npos);
    // Beside the table graphs the graph capacity counts.
    g_report_graphs_allowed = 1;
    g_preferences.print_graphs = 1;
    g_lines_per_page_graphs = 31;
    EXPECT_EQ(write_summary_pages(2, PRINTER_PAGES), 2);
    EXPECT_EQ(rows_of(file("rpage1")), 30);
    g_preferences.print_graphs = 0;
}

TEST_F(ReportGenerators, AccountAllocationsAndColumnGroups) {
    set_years(65, 3, 0.0f, 0.0f);
    g_account_count = 2;
    copy_text(g_account_column_names[0], "Savings");
    copy_text(g_account_column_names[1], "Bonds");
    copy_text(g_account_column_names[2], "Total");
    g_account_year_balances[0][0] = 300.0f;
    g_account_year_balances[0][1] = 100.0f;
    g_account_year_balances[1][0] = -50.0f;   // a year total of 0 or less
    g_account_year_balances[1][1] = 50.0f;
    g_percent_mode = 1;
    ASSERT_EQ(write_account_pages(2, SCREEN_PAGES), 1);
    std::vector<std::string> lines = lines_of(file("spage1"));
    ASSERT_EQ(lines.size(), 6u);   // the percent pages leave out the last year row
    EXPECT_EQ(lines[0], " Age\tSavings\tBonds");
    EXPECT_EQ(lines[3], " 65.0\t        75.00%\t        25.00%");
    EXPECT_EQ(lines[4], " 66.0\t0.00%\t0.00%");

    g_percent_mode = 0;
    g_account_count = 15;
    for (int a = 0; a <= 15; ++a) std::snprintf(g_account_column_names[a], ACCOUNT_COLUMN_NAME_SIZE, "A%d", a);
    g_lines_per_page = 42;
    ASSERT_EQ(write_account_pages(16, PRINTER_PAGES), 3);
    const int widths[] = {7, 7, 2};
    for (int p = 0; p < 3; ++p) {
        std::string header = lines_of(file(joined("rpage", p + 1)))[0];
        EXPECT_EQ(std::count(header.begin(), header.end(), '\t'), widths[p]) << header;
    }
    // A group longer than a page continues before the next group starts.
    g_lines_per_page = 2;
    EXPECT_EQ(write_account_pages(8, PRINTER_PAGES), 6);
    EXPECT_EQ(lines_of(file("rpage4"))[0], " Age\tA7");
}

TEST_F(ReportGenerators, ExportIsTheShownReportWithoutRulesOrTotals) {
    set_years(30, 3, 1000.0f, 500.0f);
    ASSERT_EQ(write_summary_pages(2, SCREEN_PAGES), 1);
    ASSERT_EQ(export_shown_report(REPORT_INCOMING), 1);
    EXPECT_STREQ(g_report_header.report_title, "Incoming");
    std::string exported = file("reports" PATH_SEP "in.txt");
    EXPECT_EQ(exported, file("reports" PATH_SEP "current.txt"));
    EXPECT_EQ(exported, file("spage2"));
    std::vector<std::string> lines = lines_of(exported);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind(" Age\tTotal Incoming", 0), 0u);
    EXPECT_EQ(lines[1].rfind(" 30.0\t", 0), 0u);
    EXPECT_EQ(lines[3], "Dooooone");
    EXPECT_EQ(exported.back(), 'e');

    // A report file that cannot be replaced is said so and stays as it was.
    set_years(40, 3, 7.0f, 1.0f);
    ASSERT_EQ(write_summary_pages(2, SCREEN_PAGES), 1);
    fail_next_file_replaces(1);
    EXPECT_EQ(export_shown_report(REPORT_INCOMING), 0);
    EXPECT_EQ(file("reports" PATH_SEP "in.txt"), exported);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_NE(recorded_boxes()[0].text.find("in.txt"), std::string::npos);
    EXPECT_NE(file("reports" PATH_SEP "current.txt"), exported);

    // Without its source the box names the file.
    clear_recorded_boxes();
    g_current_report_id = REPORT_CASH_FLOW;
    EXPECT_EQ(prepare_report_page_file(), 0);
    ASSERT_EQ(recorded_boxes().size(), 1u);
    EXPECT_EQ(recorded_boxes()[0].text, "Cannot open chort.tmp file.");
    EXPECT_EQ(recorded_boxes()[0].caption, "File Open Error");
}

TEST_F(ReportGenerators, GroupTitlesUseALongGroupWord) {
    struct Case {
        const char* word;
        std::int32_t report;
        const char* title;
    } cases[] = {
        {"Pots", 895, "Pots Allocation by Value"},   {"Pt", 895, "Group Allocation by Value"},
        {"Pt", 792, "Group Allocation by Pecentage"}, {"Pt", 971, "Groups Incoming / Outgoing"},
        {"Pots", 971, "Pots Incoming/Outgoing"},
    };
    write_file_text(folder_ + "spage1", "x\n");
    write_file_text(folder_ + "rpage1", "x\n");
    for (const Case& c : cases) {
        copy_text(g_group_word, c.word);
        g_current_report_id = c.report;
        prepare_report_page_file();
        EXPECT_STREQ(g_report_header.report_title, c.title) << c.word << " " << c.report;
    }
    g_group_word[0] = '\0';
}

// "infile.tmp" with `names` accounts A0.. and one amount for each at ages 65 and 66; "outfile.tmp" with one.
void write_in_out_files(const std::string& folder, int names) {
    std::string in = std::to_string(names) + "\n";
    for (int i = 0; i < names; ++i) in += joined("A", i) + "\n";
    for (int i = 0; i < names; ++i) {
        in += joined(" 65.0\tA", i) + "\t10.00      \n";
        in += joined(" 66.0\tA", i) + "\t1.50       \n";
    }
    in += " 64.0\tA0\t99.00\n 65.0\tNobody\t99.00\n 65.0\tA0\n";   // before the start, unknown, no amount
    ASSERT_TRUE(write_file_text(folder + "infile.tmp", in + "Dooone\n"));
    ASSERT_TRUE(write_file_text(folder + "outfile.tmp", " 66.0\tA0\t4.00\nDooone\n"));
}

TEST_F(ReportGenerators, AccountsInOutRowsColumnGroupsAndTotals) {
    g_scenario_settings.start_age = 65.0f;
    g_todays_dollars = 0;
    write_in_out_files(folder_, 2);
    ASSERT_EQ(write_accounts_in_out_report(SCREEN_PAGES), 1);
    EXPECT_EQ(file("spage1"), "Age\t A0 \t A1 \tTotal\n---------------------------\n\n"
                              " 65.0-I\t        10.00\t        10.00\t        20.00\n"
                              " 65.0-O\t         0.00\t         0.00\t         0.00\n"
                              " 66.0-I\t         1.50\t         1.50\t         3.00\n"
                              " 66.0-O\t         4.00\t         0.00\t         4.00\nDooone\n");
    struct Case {
        int names;
        int pages;
        int last_columns;   // tabs of the last page's header: its columns and the total
    } cases[] = {{7, 1, 8}, {14, 2, 8}, {51, 8, 3}};
    g_lines_per_page = 42;
    for (const Case& c : cases) {
        write_in_out_files(folder_, c.names);
        EXPECT_EQ(write_accounts_in_out_report(PRINTER_PAGES), c.pages) << c.names;
        std::string header = lines_of(file(joined("rpage", c.pages)))[0];
        EXPECT_EQ(std::count(header.begin(), header.end(), '\t'), c.last_columns) << header;
        EXPECT_EQ(header.substr(header.size() - 6), "\tTotal");
    }
    // A head of more names than the scenario can hold gives no pages, and no old page is shown instead.
    write_in_out_files(folder_, 52);
    EXPECT_EQ(write_accounts_in_out_report(SCREEN_PAGES), 1);
    EXPECT_FALSE(file_exists(folder_ + "spage1"));
}

TEST_F(ReportGenerators, AccountsInOutWithYearsShown) {
    g_scenario_settings.start_age = 65.0f;
    g_show_years = 1;
    ASSERT_TRUE(write_file_text(folder_ + "infile.tmp", "1\nA0\n2025\tA0\t10.00\n2024\tA0\t3.00\n2026\tA0\t1.00\nDooone\n"));
    ASSERT_TRUE(write_file_text(folder_ + "outfile.tmp", "Dooone\n"));
    ASSERT_EQ(write_accounts_in_out_report(SCREEN_PAGES), 1);
    std::vector<std::string> lines = lines_of(file("spage1"));
    ASSERT_EQ(lines.size(), 8u);   // 2024 lies before the start year 1960 + 65
    EXPECT_EQ(lines[0], "Year\t A0 \tTotal");
    EXPECT_EQ(lines[3], "2025-I\t        10.00\t        10.00");
    EXPECT_EQ(lines[5], "2026-I\t         1.00\t         1.00");
}

TEST_F(ReportGenerators, CashFlowStatementOfTheRunLines) {
    g_scenario_settings.start_age = 65.0f;
    g_scenario_settings.end_age = 67.0f;
    g_scenario_options.include_transfers = 0;
    g_todays_dollars = 0;
    // Within an age the lines sort by code: the expense line written first comes after the income lines.
    ASSERT_TRUE(write_file_text(folder_ + "bigfile.tmp",
                                " 65.0\tRent\t106\t  300.00\t2\n"
                                " 65.0\tPension\t102\t 1000.00\t0\n"
                                " 65.0\tUnrealized Gain\t102\t  50.00\t3\n"
                                " 66.0\tPension\t102\t 1100.00\t0\n"
                                " 66.0\tMove\t3\t  70.00\t5\n"
                                "Dooone\n"));
    ASSERT_EQ(write_cash_flow_report(), 1);
    EXPECT_EQ(file("chort.tmp"),
              "\t65\t66\n\n\nINCOME\t\t\n   Deposits\t\t\n      Pension   \t      1000.00\t      1100.00\n"
              "                                      Total Income\t      1000.00\t      1100.00\n"
              "EXPENSES\t\t\n   Property\t\t\n      Rent   \t       300.00\t         0.00\n"
              "                                      Total Expenses\t       300.00\t         0.00\n\t\t\n"
              "                                             Gain/Loss\t       700.00\t      1100.00\n"
              "                             Accumlative Gain/Loss\t       700.00\t      1800.00\nDoooone\n");
    std::string sorted = file("tmpfile.tmp");
    EXPECT_LT(sorted.find("Pension  \t102"), sorted.find("Rent  \t106"));
}

// The log is parsed once for the reports of one run; a log rewritten at once with other figures of the same
// length, or read with other settings, is parsed again.
TEST_F(ReportGenerators, SortedRunLinesFollowEveryRewriteOfTheLog) {
    g_scenario_settings.start_age = 65.0f;
    g_todays_dollars = 0;
    struct Log {
        const char* text;
        float amount;
        const char* written;
    } logs[] = {{" 65.0\tPension\t102\t 1000.00\t0\nDooone\n", 1000.0f, "65.0\tPension  \t102\t1000.00\t0\n"},
                {" 65.0\tPension\t102\t 2000.00\t0\nDooone\n", 2000.0f, "65.0\tPension  \t102\t2000.00\t0\n"}};
    for (int pass = 0; pass < 2; ++pass)
        for (const Log& log : logs) {
            ASSERT_TRUE(write_file_text(folder_ + "bigfile.tmp", log.text));
            std::vector<RunLine> lines;
            ASSERT_TRUE(build_sorted_run_lines(RunLineUse::events, lines));
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[2].amount, log.amount) << pass;
            // The reader's blank and one more for each of the two rewrites.
            EXPECT_EQ(lines[2].text, "Pension   ");
            EXPECT_NE(file("tmpfile.tmp").find(log.written), std::string::npos) << file("tmpfile.tmp");
        }
    // The same log read from a later start age leaves out the age before it.
    g_scenario_settings.start_age = 66.0f;
    std::vector<RunLine> lines;
    ASSERT_TRUE(build_sorted_run_lines(RunLineUse::events, lines));
    EXPECT_TRUE(lines.empty());
}

TEST_F(ReportGenerators, CashFlowPrintsGroupsOfFiveYearsAcrossPages) {
    std::string text;
    for (int c = 0; c < 23; ++c) text += joined("\t", 60 + c);
    text += "\n\n\n";
    for (int r = 0; r < 90; ++r) {
        text += r % 10 ? "      Item" : "INCOME";
        for (int c = 0; c < 23; ++c) text += "\t1.00";
        text += "\n";
    }
    ASSERT_TRUE(write_file_text(folder_ + "chort.tmp", text + "Doooone\n"));
    g_lines_per_page = 40;
    // 5 groups (5, 5, 5, 5 and 3 years) of three pages each: 40, 39 and 11 rows.
    ASSERT_EQ(write_cash_flow_print_pages(), 15);
    const int columns[] = {5, 5, 5, 5, 3};
    const std::size_t rows[] = {40, 39, 11};
    for (int g = 0; g < 5; ++g)
        for (int p = 0; p < 3; ++p) {
            std::vector<std::string> lines = lines_of(file(joined("rpage", g * 3 + p + 1)));
            ASSERT_EQ(lines.size(), rows[p] + 2) << g << " " << p;   // the header and the terminator
            EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '\t'), columns[g]);
        }
    EXPECT_EQ(lines_of(file("rpage1"))[1], "INCOME ");
    EXPECT_EQ(lines_of(file("rpage1"))[2], "      Item \t1.00\t1.00\t1.00\t1.00\t1.00");
}

class AllocationPages : public ReportGenerators {
protected:
    void SetUp() override {
        ReportGenerators::SetUp();
        std::memcpy(saved_accounts_table_, g_accounts, sizeof g_accounts);
        std::memcpy(saved_classes_, g_asset_class_names, sizeof g_asset_class_names);
        std::memcpy(saved_allocation_, g_account_allocation, sizeof g_account_allocation);
        std::memcpy(saved_groups_, g_group_names, sizeof g_group_names);
        std::memset(g_asset_class_names, 0, sizeof g_asset_class_names);
        std::memset(g_account_allocation, 0, sizeof g_account_allocation);
    }
    void TearDown() override {
        std::memcpy(g_accounts, saved_accounts_table_, sizeof g_accounts);
        std::memcpy(g_asset_class_names, saved_classes_, sizeof g_asset_class_names);
        std::memcpy(g_account_allocation, saved_allocation_, sizeof g_account_allocation);
        std::memcpy(g_group_names, saved_groups_, sizeof g_group_names);
        g_in_out_by_groups = 0;
        ReportGenerators::TearDown();
    }
    static void set_accounts(int count) {
        g_account_count = static_cast<std::int16_t>(count);
        for (int a = 0; a < count; ++a) {
            std::snprintf(g_accounts[a].name, sizeof g_accounts[a].name, "Account %d", a);
            g_accounts[a].slot = static_cast<std::int16_t>(a);
        }
    }
    AccountRecord saved_accounts_table_[ACCOUNT_COUNT_MAX] = {};
    char saved_classes_[ASSET_CLASS_COUNT][21] = {};
    float saved_allocation_[ASSET_CLASS_COUNT][ACCOUNT_COUNT_MAX] = {};
    char saved_groups_[GROUP_COUNT][21] = {};
};

TEST_F(AllocationPages, ByAccountBreaksOnceAfterAPage) {
    set_accounts(40);
    copy_text(g_asset_class_names[0], "Stocks");
    copy_text(g_asset_class_names[1], "No Allocation");
    copy_text(g_asset_class_names[2], "B");
    g_account_allocation[0][3] = 62.5f;
    g_lines_per_page = 30;
    ASSERT_EQ(write_allocation_pages(), 2);
    std::vector<std::string> first = lines_of(file("rpage1"));
    EXPECT_EQ(first.size(), 32u);   // the header, 30 accounts, the terminator
    EXPECT_EQ(first[0], "     Account Name     \tStocks");
    EXPECT_EQ(first[4], "Account 3\t 62.50%");
    EXPECT_EQ(lines_of(file("rpage2")).size(), 12u);
    g_lines_per_page = 40;
    EXPECT_EQ(write_allocation_pages(), 1);
}

TEST_F(AllocationPages, YearlySharesAndTheirColumnGroups) {
    set_accounts(2);
    set_years(65, 3, 0.0f, 0.0f);
    for (int c = 0; c < 6; ++c) std::snprintf(g_asset_class_names[c], 21, "Class %d", c);
    g_account_allocation[0][0] = 100.0f;   // the first account all in class 0
    g_account_allocation[5][1] = 50.0f;    // half the second in class 5
    g_account_year_balances[0][0] = 300.0f;
    g_account_year_balances[0][1] = 100.0f;
    g_account_year_balances[1][0] = -10.0f;   // a year in debt
    g_percent_mode = 1;
    g_lines_per_page = 42;
    ASSERT_EQ(write_allocation_report(0), 2);
    std::vector<std::string> lines = lines_of(file("spage1"));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], " 65.0\t 75.00%\t0.00%\t0.00%\t0.00%\t0.00%\t 12.50%");
    EXPECT_EQ(lines[4], " 66.0\t0.00%\t0.00%\t0.00%\t0.00%\t0.00%\t0.00%");
    EXPECT_EQ(lines_of(file("rpage2"))[0], "Age\tClass 5");
    EXPECT_EQ(g_allocation_column_count, 6);
    EXPECT_EQ(g_allocation_column_index[6], 5);
    g_asset_class_names[5][0] = '\0';
    EXPECT_EQ(write_allocation_report(0), 1);
}

TEST_F(ReportGenerators, EventColumnsRowsAndTotals) {
    g_scenario_settings.start_age = 65.5f;
    g_todays_dollars = 0;
    ASSERT_TRUE(write_file_text(folder_ + "bigfile.tmp",
                                " 64.0\tEarly\t2\t  999.00\t0\n"     // before the start: left out
                                " 65.5\tBonus\t102\t  10.00\t0\n"    // first seen as an event amount: no column
                                " 65.5\tSalary\t2\t 1000.00\t1\n"
                                " 66.0\tBonus\t2\t  20.00\t0\n"
                                " 66.0\tGift\t2\t    0.00\t0\n"      // no amount: no column
                                " 66.0\tSalary\t2\t 1100.00\t1\n"
                                " 66.0\tSalary\t2\t    5.00\t1\n"
                                "Dooone\n"));
    ASSERT_EQ(write_events_report(0, SCREEN_PAGES), 1);
    std::vector<std::string> lines = lines_of(file("spage1"));
    ASSERT_EQ(lines.size(), 8u) << file("spage1");
    EXPECT_EQ(lines[0], "Age\t      Salary   ");
    // The whole start age opens with an empty row; each age's own total lines start a row of their own.
    EXPECT_EQ(lines[3], " 65.0\t0.00");
    EXPECT_EQ(lines[4], " 65.5\t1000.00");
    EXPECT_EQ(lines[5], " 66.0\t1105.00");
    EXPECT_EQ(lines[6], "-99.0\t      2105.00");
    EXPECT_EQ(lines[7], "Dooooone");
    ASSERT_EQ(write_events_report(1, SCREEN_PAGES), 1);
    lines = lines_of(file("spage1"));
    EXPECT_EQ(lines[0], "Age");
    EXPECT_EQ(lines[lines.size() - 2], "-99.0");
}

// A run of 150 deposits over 100 years logs far more lines than a fixed table of a few thousand: none is lost.
TEST_F(ReportGenerators, EventTablesKeepEveryLineOfALongRun) {
    g_scenario_settings.start_age = 20.0f;
    g_todays_dollars = 0;
    std::string big;
    char line[80];
    for (int age = 20; age < 120; ++age)
        for (int d = 0; d < 100; ++d) {
            std::snprintf(line, sizeof line, "%5.1f\tDeposit %d\t2\t%13.2f\t%d\n", static_cast<double>(age), d, 1.0, d);
            big += line;
        }
    ASSERT_TRUE(write_file_text(folder_ + "bigfile.tmp", big + "Dooone\n"));
    ASSERT_EQ(write_events_report(0, SCREEN_PAGES), 1);
    std::vector<std::string> lines = lines_of(file("spage1"));
    std::string totals = lines[lines.size() - 2];
    EXPECT_EQ(std::count(totals.begin(), totals.end(), '\t'), 100);
    EXPECT_NE(totals.find("\t       100.00\t"), std::string::npos) << totals.substr(0, 60);
    EXPECT_EQ(totals.find("\t        99.00\t"), std::string::npos);
}

// The run lines come out in the order of the two bubble passes over the whole table: neighbours of one age
// swapped by code, then neighbours of one age and code swapped by key.
TEST_F(ReportGenerators, RunLinesSortLikeTheBubblePasses) {
    struct Record {
        float age;
        std::string text;
        int code;
        int key;
    };
    std::vector<Record> records;
    std::string big;
    unsigned seed = 7;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        Record r{65.0f + static_cast<float>(i / 40), joined("T", i), static_cast<int>((seed >> 8) % 4) * 100 + 2,
                 static_cast<int>((seed >> 16) % 3)};
        records.push_back(r);
        char line[80];
        std::snprintf(line, sizeof line, "%5.1f\t%s\t%d\t%13.2f\t%d\n", static_cast<double>(r.age), r.text.c_str(),
                      r.code, 1.0, r.key);
        big += line;
    }
    ASSERT_TRUE(write_file_text(folder_ + "bigfile.tmp", big + "Dooone\n"));
    std::size_t n = records.size();
    for (std::size_t pass = 0; pass < n; ++pass)
        for (std::size_t j = 0; j + 1 < n; ++j)
            if (records[j].age == records[j + 1].age && records[j + 1].code < records[j].code)
                std::swap(records[j], records[j + 1]);
    for (std::size_t pass = 0; pass < n; ++pass)
        for (std::size_t j = 0; j + 1 < n; ++j)
            if (records[j].age == records[j + 1].age && records[j].code == records[j + 1].code &&
                records[j + 1].key < records[j].key)
                std::swap(records[j], records[j + 1]);
    g_scenario_settings.start_age = 65.0f;
    std::vector<RunLine> lines;
    ASSERT_TRUE(build_sorted_run_lines(RunLineUse::events, lines));
    std::vector<std::string> sorted;
    for (const RunLine& l : lines)
        if (l.text.rfind("Total ", 0) != 0) sorted.push_back(l.text.substr(0, l.text.find(' ')));
    ASSERT_EQ(sorted.size(), n);
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(sorted[i], records[i].text) << i;
}

// A detailed table of `columns` data columns and two rows, as the run writes it.
std::string detailed_table(int columns) {
    std::string text = "Age";
    for (int c = 1; c <= columns; ++c) text += joined("\tC", c);
    text += "\n\n\n";
    for (int age = 65; age <= 66; ++age) {
        text += std::to_string(age) + ".0";
        for (int c = 1; c <= columns; ++c) text += joined("\t", c) + ".50";
        text += "\n";
    }
    return text + "Dooone\n";
}

TEST_F(ReportGenerators, DetailedTotalsRowAndColumnGroups) {
    ASSERT_TRUE(write_file_text(folder_ + "rspage3", detailed_table(27)));
    ASSERT_EQ(append_detailed_results_totals(), 1);
    ASSERT_EQ(append_detailed_results_totals(), 1);   // shown twice: still one totals row
    std::vector<std::string> lines = lines_of(file("rspage3"));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5].substr(0, 20), "-99.0\t3.00\t5.00\t7.00");
    EXPECT_EQ(lines[5].find("-87654321"), std::string::npos);
    g_print_code = REPORT_DETAILED;
    g_lines_per_page = 42;
    g_taxes_withheld = 1;
    ASSERT_EQ(write_detailed_results_pages(), 4);   // 8, 8, 8 and 3 columns
    std::vector<std::string> first = lines_of(file("rpage1"));
    // The table's own titles (each keeps the blank of every rewrite), those that may hold the tax marked.
    EXPECT_EQ(first[0].rfind("Age ", 0), 0u);
    EXPECT_NE(first[0].find("\t**C1 "), std::string::npos);
    EXPECT_NE(first[0].find("\t**C2 "), std::string::npos);
    EXPECT_NE(first[0].find("\tC3 "), std::string::npos);
    EXPECT_EQ(std::count(first[0].begin(), first[0].end(), '\t'), 8);
    EXPECT_EQ(first.size(), 5u);   // the header, two rows, the totals row, the terminator
    std::string second = lines_of(file("rpage2"))[0];
    EXPECT_NE(second.find("\t**C13 "), std::string::npos);
    EXPECT_NE(second.find("\t**C16 "), std::string::npos);
    std::string last = lines_of(file("rpage4"))[0];
    EXPECT_EQ(std::count(last.begin(), last.end(), '\t'), 3);
    g_print_code = 0;
    g_taxes_withheld = 0;

    ASSERT_TRUE(write_file_text(folder_ + "rspage3", detailed_table(29)));
    ASSERT_EQ(append_detailed_results_totals(), 1);
    lines = lines_of(file("rspage3"));
    EXPECT_EQ(lines[5].substr(lines[5].size() - 20), "\t-87654321\t-87654321");
}

TEST_F(ReportGenerators, SummaryPagesRepeatTheirHeader) {
    std::string table = "Age\tIncoming\tOutgoing\tSurplus/Deficit\n";
    for (int i = 0; i < 25; ++i) table += std::to_string(60 + i) + ".0\t1\t2\t-1\n";
    ASSERT_TRUE(write_file_text(folder_ + "rspage1", table + "Dooone\n"));
    g_lines_per_page = 10;
    g_taxes_withheld = 1;
    ASSERT_EQ(write_results_summary_pages(1), 3);
    std::vector<std::string> third = lines_of(file("rpage3"));
    EXPECT_EQ(third[0], "Age\t**Incoming\t**Outgoing\tSurplus/Deficit\tInvestments\tTax-free\tRetirement\tNet Worth");
    EXPECT_EQ(third[1], "---------------------------");
    EXPECT_EQ(third.size(), 8u);   // 5 rows and the terminator
    EXPECT_EQ(lines_of(file("rpage1")).size(), 13u);
    g_taxes_withheld = 0;
    EXPECT_EQ(write_results_summary_pages(2), 0);   // no "rspage2"
}

TEST_F(ReportGenerators, OneAccountReportsSumTheAccountsPostingsByAge) {
    g_scenario_settings.start_age = 65.0f;
    g_scenario_settings.end_age = 68.0f;
    g_todays_dollars = 0;
    ASSERT_TRUE(write_file_text(folder_ + "accfile.tmp",
                                " 65.0\tBonds.\t2\t12\t       100.00\n"   // the names compare trimmed
                                " 65.5\tBonds\t2\t8\t        50.00\n"
                                " 65.5\tBonds\t3\t2\t        20.00\n"
                                " 65.0\tStocks\t2\t12\t      999.00\n"
                                " 66.0\tBonds\t666\t666\t      1000.00\n"
                                " 66.0\tBonds\t5\t0\t        30.00\n"
                                " 67.0\tBonds\t6\t3\t         7.00\n"
                                "Dooone\n"));
    ASSERT_EQ(write_account_report("Bonds", 1), 1);
    EXPECT_STREQ(g_print_subject, "Incoming/Outgoing - Bonds");
    EXPECT_EQ(file("spage"), "Age\tBalance\tIncoming\tTransfers In\tOutgoing\tTransfers Out\n"
                             "65.00\t         0.00\t       150.00\t         0.00\t        20.00\t         0.00\n"
                             "66.00\t      1000.00\t         0.00\t         0.00\t         0.00\t        30.00\n"
                             "67.00\t         0.00\t         0.00\t         0.00\t         7.00\t         0.00\nDoooone\n");
    ASSERT_EQ(write_account_report("Bonds", 2), 1);
    std::vector<std::string> lines = lines_of(file("spage"));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "65.00\t         0.00\t        50.00\t         0.00\t       100.00\t         0.00\t         0.00\t"
                        "        20.00\t         0.00\t         0.00");
    EXPECT_EQ(lines[4].substr(0, 16), "-99.0\t-999999.0\t");
    // An "apage" file holds one row more than the printer's lines.
    g_lines_per_page = 2;
    EXPECT_EQ(write_account_report("Bonds", 1), 1);
    g_scenario_settings.end_age = 72.0f;
    EXPECT_EQ(write_account_report("Bonds", 1), 3);
    EXPECT_EQ(lines_of(file("apage1")).size(), 5u);   // the header, 3 rows, the terminator
}

TEST_F(AllocationPages, GroupInOutColumnsAreTheNamedGroups) {
    set_accounts(3);
    std::memset(g_group_names, 0, sizeof g_group_names);
    g_scenario_settings.start_age = 65.0f;
    g_todays_dollars = 0;
    ASSERT_TRUE(write_file_text(folder_ + "infile.tmp", "3\nAccount 0\nAccount 1\nAccount 2\n"
                                                        " 65.0\tAccount 0\t10.00\n 65.0\tAccount 1\t5.00\n"
                                                        " 65.0\tAccount 2\t1.00\n 65.0\tNobody\t99.00\nDooone\n"));
    ASSERT_TRUE(write_file_text(folder_ + "outfile.tmp", " 65.0\tAccount 2\t3.00\nDooone\n"));
    g_in_out_by_groups = 1;
    // The Reports menu's group items follow the groups as the report finds them.
    char menu_tag;
    const MenuHandle kept_menu = g_main_menu;
    g_main_menu = &menu_tag;
    clear_menus();
    menu_items(g_main_menu) = {{971, "old", false}};
    copy_text(g_group_word, "Fund");
    copy_text(g_group_names[0], "Abc");   // no name longer than 3 characters: nothing, and no box
    EXPECT_EQ(write_accounts_in_out_report(SCREEN_PAGES), 0);
    EXPECT_TRUE(recorded_boxes().empty());
    EXPECT_EQ(menu_items(g_main_menu)[0].text, "Fund Incoming/Outgoing - Including Transfers (ginout.txt)\tShift-u");
    EXPECT_FALSE(menu_items(g_main_menu)[0].enabled);
    copy_text(g_group_names[0], "Growth");
    copy_text(g_group_names[2], "Income");
    g_accounts[0].group = 0;
    g_accounts[1].group = 2;
    g_accounts[2].group = 2;
    ASSERT_EQ(write_accounts_in_out_report(SCREEN_PAGES), 1);
    EXPECT_TRUE(menu_items(g_main_menu)[0].enabled);
    clear_menus();
    g_main_menu = kept_menu;
    g_group_word[0] = '\0';
    std::vector<std::string> lines = lines_of(file("spage1"));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Age\t Growth \t Income \tTotal");
    EXPECT_EQ(lines[3], " 65.0-I\t        10.00\t         6.00\t        16.00");
    EXPECT_EQ(lines[4], " 65.0-O\t         0.00\t         3.00\t         3.00");
    EXPECT_EQ(file("convert1.tmp").substr(0, 16), "2\nGrowth\nIncome\n");
}

TEST_F(ReportGenerators, ComparisonPagesOneMeasureOfEveryGroupAPage) {
    std::string table = "Age";
    for (int m = 0; m < 17; ++m)
        for (int g = 0; g < 3; ++g) table += joined("\tG", g) + joined(" - M", m);
    table += "\n\n\n\n";
    for (int y = 0; y < 30; ++y) {
        // The first row's label is too long for a stored cell of 29 characters.
        table += y == 0 ? std::string(40, 'L') : std::to_string(60 + y);
        for (int c = 0; c < 51; ++c) table += joined("\t", c) + ".00";
        table += "\n";
    }
    ASSERT_TRUE(write_file_text(folder_ + "spage1", table + "Dooone\n"));
    std::int32_t saved_groups = g_comparison_group_count;
    g_comparison_group_count = 3;
    g_lines_per_page = 20;
    EXPECT_EQ(write_compare_groups_pages(1), 34);   // each measure on 19 and 11 rows
    std::vector<std::string> second = lines_of(file("rpage2"));
    ASSERT_EQ(second.size(), 14u);
    EXPECT_EQ(second[0], "Age\tG0 - M0 \tG1 - M0 \tG2 - M0 \t");
    EXPECT_EQ(second[1], "-----------------------");
    EXPECT_EQ(second[2], "79\t0.00\t1.00\t2.00");
    EXPECT_EQ(lines_of(file("rpage34"))[0], "Age\tG0 - M16 \tG1 - M16 \tG2 - M16 \t");
    EXPECT_EQ(lines_of(file("rpage1")).size(), 22u);
    EXPECT_EQ(lines_of(file("rpage1"))[2].substr(0, 30), std::string(29, 'L') + "\t");
    g_comparison_group_count = saved_groups;
}

// A budget exchange file of `count` items, each 100 a month growing 10 % a year, for ages 65 to 66.
std::string budget_file(int count, int start = 65, int end = 66) {
    std::string text = std::to_string(count) + joined("\nHousehold                     \n", start) + "\n" +
                       std::to_string(end) + "\n  1\n  0\n  1\n";
    for (int i = 0; i < count; ++i) text += (i ? joined("Item", i) : std::string("Food")) + "\t100.0\t1\t0\t10.0\t0\n";
    return text + "Dooone\n";
}

TEST_F(ReportGenerators, BudgetPagesGrowEachItemYearByYear) {
    g_printing_budget = 1;
    g_scenario_settings.inflation_rate = 3.0f;   // applied only to items that ask for it
    ASSERT_TRUE(write_file_text(folder_ + "pbudout.tmp", budget_file(1)));
    ASSERT_EQ(print_budget_pages(), 1);
    EXPECT_EQ(file("rpage1"), "Age\tFood\tTotal Expenses\n-----------------------\n"
                              " 65.0\t      1200.00\t      1200.00\n"
                              " 66.0\t      1320.00\t      1320.00\nDooone\n");
    EXPECT_STREQ(g_print_subject, "Household                     \n");
    struct Case {
        int items;
        int pages;
    } cases[] = {{7, 1}, {8, 2}, {0, 1}, {31, 1}};
    for (const Case& c : cases) {
        remove((folder_ + "rpage2").c_str());
        ASSERT_TRUE(write_file_text(folder_ + "pbudout.tmp", budget_file(c.items)));
        EXPECT_EQ(print_budget_pages(), c.pages) << c.items;
        if (c.items == 8) {
            EXPECT_EQ(lines_of(file("rpage2"))[0], "Age\tTotal Expenses");
        }
        if (c.items > 30 || c.items < 1) {
            EXPECT_FALSE(file_exists(folder_ + "rpage2"));
        }
    }
    // An end before the start prints to 119; a start below 1 starts at 1.
    ASSERT_TRUE(write_file_text(folder_ + "pbudout.tmp", budget_file(1, 0, 0)));
    g_lines_per_page = 200;
    ASSERT_EQ(print_budget_pages(), 1);
    std::vector<std::string> lines = lines_of(file("rpage1"));
    EXPECT_EQ(lines[2].substr(0, 5), "  1.0");
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 5), "119.0");
}

TEST_F(ReportGenerators, ItemizedListPrintsItsItemsInTheirYearsAndBothTotals) {
    g_printing_budget = 0;
    ASSERT_TRUE(write_file_text(folder_ + "pbudout.tmp",
                                "2\nCar\n65\n67\n0\n0\n"
                                "Pay\t65.0\t67.0\t1000.0\t0\t0\t1\t0\t0\t0.0\t0\t0\t0\t0\n"
                                "Repair\t66.0\t66.0\t50.0\t0\t0\t0\t0\t0\t10.0\t0\t0\t0\t0\nDooone\n"));
    ASSERT_EQ(print_budget_pages(), 1);
    std::vector<std::string> lines = lines_of(file("rpage1"));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Age\tPay\tRepair\tTotal Income\tTotal Expenses");
    EXPECT_EQ(lines[2], " 65.0\t      1000.00\t0.00\t      1000.00\t         0.00");
    EXPECT_EQ(lines[3], " 66.0\t      1000.00\t        50.00\t      1000.00\t        50.00");
    EXPECT_EQ(lines[4], " 67.0\t      1000.00\t0.00\t      1000.00\t         0.00");
    // 7 items and the two total cells are one cell more than a page's 8: the totals go on together.
    std::string seven = "7\nList\n65\n65\n0\n0\n";
    for (int i = 0; i < 7; ++i) seven += joined("I", i) + "\t65.0\t65.0\t1.0\t0\t0\t0\t0\t0\t0.0\t0\t0\t0\t0\n";
    ASSERT_TRUE(write_file_text(folder_ + "pbudout.tmp", seven + "Dooone\n"));
    ASSERT_EQ(print_budget_pages(), 2);
    std::string header = lines_of(file("rpage1"))[0];
    EXPECT_EQ(std::count(header.begin(), header.end(), '\t'), 7);
    EXPECT_EQ(lines_of(file("rpage2"))[0], "Age\tTotal Income\tTotal Expenses");
}

TEST_F(ReportGenerators, RefinancePagesMarkTheirRowsAndReadSeparators) {
    std::string text = "Year\tPayment\tA\tB\tC\tD\tE\tF\tG\tH\n";
    for (int r = 0; r < 102; ++r) text += std::to_string(60 + r / 2) + "\t1,234.50\t2\t3\t4\t5\t6\t7\t8\t9\n";
    ASSERT_TRUE(write_file_text(folder_ + "refprt.tmp", text + "Dooone\n"));
    g_lines_per_page = 200;
    ASSERT_EQ(print_refinance_pages(), 2);
    std::vector<std::string> lines = lines_of(file("rpage1"));
    ASSERT_EQ(lines.size(), 105u);   // every one of the 102 rows
    EXPECT_EQ(lines[2], "        60.00 O\t      1234.50\t         2.00\t         3.00\t         4.00\t         5.00\t"
                        "         6.00\t");
    EXPECT_EQ(lines[3].substr(0, 15), "        60.00 R");
    ASSERT_TRUE(write_file_text(folder_ + "psched.tmp", "Age\tPay\n65.0\t10.00\t\nDooone\n"));
    EXPECT_EQ(print_loan_schedule_pages(), 2);
    EXPECT_EQ(lines_of(file("rpage1"))[2], "        65.00\t        10.00\t         0.00\t         0.00\t         0.00\t"
                                           "         0.00\t         0.00");
}

TEST_F(AllocationPages, SelectedYearBreakdownByTypeAndGroup) {
    set_accounts(3);
    std::memset(g_group_names, 0, sizeof g_group_names);
    copy_text(g_group_names[1], "Growth");
    g_accounts[0].account_type = ACCOUNT_RETIREMENT_SAVINGS;
    g_accounts[1].account_type = ACCOUNT_ASSET;
    g_accounts[2].account_type = ACCOUNT_RETIREMENT_SAVINGS;
    for (int a = 0; a < 3; ++a) g_accounts[a].group = 1;
    ASSERT_TRUE(write_file_text(folder_ + "spage1", "Age\t Account 0 \t Account 1 \t Account 2 \tTotal\n"
                                                    "---------------------------\n\n"
                                                    " 65.0-I\t 1500.00\t 20.00\t 0.00\t 1520.00\n"
                                                    " 65.0-O\t 1.00\t 2.00\t 3.00\t 6.00\nDooone\n"));
    ASSERT_EQ(write_selected_year_breakdown(" 65.0-I "), 2);
    EXPECT_EQ(file("rpage1"), "Accounts by Type\tIncoming\n------------------------------\n"
                              "Account 1\t20.00\n\tSub Total -- Asset Accounts\t20.00\n"
                              "Account 0\t1,500.00\n\tSub Total -- Retirement Savings Accounts\t1,500.00\n"
                              "\tTotal\t1,520.00\nDooone\n");
    EXPECT_EQ(file("rpage2"), "Accounts by Group\tIncoming\n------------------------------\n"
                              "Account 0\t1,500.00\t\nAccount 1\t20.00\t\n\tSub Total -- Growth Group\t1,520.00\n"
                              "\tTotal\t1,520.00\nDooone\n");
    ASSERT_EQ(write_selected_year_breakdown("65.0-O"), 2);
    EXPECT_EQ(lines_of(file("rpage1"))[0], "Accounts by Type\tOutgoing");
}

// Damaged run and exchange files (cells missing, text for numbers, over-long lines, no terminator, stray bytes)
// give short pages or a box, never a crash or a write past a table: each writer's page count for each file, and
// every printer page it wrote ends with its end marker.
TEST_F(AllocationPages, DamagedFilesGiveShortReports) {
    set_accounts(2);
    g_scenario_settings.start_age = 65.0f;
    g_scenario_settings.end_age = 70.0f;
    std::string long_line(9000, 'x');
    std::string tabs(500, '\t');
    const std::string damaged[] = {
        "",
        "abc\n\n\t\t\n",
        "999999\n" + long_line + "\n" + tabs + "\n",
        " 65.0\tA\n 66.0\tB\tnot\tnumbers\tat all\n" + long_line,
        "-99.0\t1\t2\n 65.0\tAccount 0\t2\t8\t1e39\n 300.0\tAccount 0\t666\t666\t5\n-5.0\tAccount 1\t4\t0\t1\n",
        std::string("\x01\xff\t\x80-9\t\n", 9) + tabs + long_line,
        "1\nAccount 0\n1e300\tAccount 0\t1e300\t1e300\t1e300\n-1e300\tAccount 0\t2\t3\t4\nnan\tAccount 0\tinf\tnan\t-inf\n",
    };
    // Pages written, in the order of the calls below: the events (screen, printer), the cash flow (statement,
    // printer), the two one-account reports, the accounts incoming/outgoing (screen, printer), the detailed
    // results' totals and pages, the results summary, the group comparison (17 measures, each at least a page),
    // the selected year's breakdown, the budget, the itemized list, the loan schedule, the refinance, the export.
    const std::vector<int> expected[] = {
        {1, 1, 1, 4, 2, 2, 1, 1, 1, 1, 1, 17, 2, 1, 1, 2, 2, 1},
        {1, 1, 1, 4, 2, 2, 1, 1, 1, 0, 1, 17, 2, 1, 1, 2, 2, 1},
        {1, 1, 1, 4, 2, 2, 1, 1, 1, 0, 1, 17, 2, 1, 1, 2, 2, 1},
        {1, 1, 1, 4, 2, 2, 1, 1, 1, 0, 1, 17, 2, 1, 1, 2, 2, 1},
        {1, 1, 1, 4, 2, 2, 1, 1, 1, 0, 1, 34, 2, 1, 1, 4, 4, 1},
        {1, 1, 1, 4, 2, 2, 1, 1, 1, 1, 1, 17, 2, 1, 1, 2, 2, 1},
        {1, 1, 1, 4, 2, 2, 1, 1, 1, 0, 2, 34, 2, 60, 60, 4, 4, 1},
    };
    const char* const files[] = {"bigfile.tmp", "accfile.tmp", "infile.tmp", "outfile.tmp", "rspage1", "rspage3",
                                 "chort.tmp", "pbudout.tmp", "psched.tmp", "refprt.tmp", "spage1"};
    g_lines_per_page = 3;
    for (std::size_t d = 0; d < std::size(damaged); ++d) {
        const std::string& text = damaged[d];
        std::vector<int> pages;
        // A printer page written by the call just made ends with its end marker.
        auto counted = [&](int count, const char* form) {
            pages.push_back(count);
            if (!form || count < 1) return;
            const std::vector<std::string> lines = lines_of(file(joined(form, count).c_str()));
            EXPECT_TRUE(!lines.empty() && lines.back().find("Dooo") != std::string::npos)
                << "file " << d << ", call " << pages.size() << ": " << form << count;
        };
        for (const char* name : files) ASSERT_TRUE(write_file_text(folder_ + name, text));
        counted(write_events_report(0, SCREEN_PAGES), nullptr);
        counted(write_events_report(1, PRINTER_PAGES), "rpage");
        counted(write_cash_flow_report(), nullptr);
        counted(write_cash_flow_print_pages(), "rpage");
        counted(write_account_report("Account 0", 1), "apage");
        counted(write_account_report("Account 1", 2), "apage");
        counted(write_accounts_in_out_report(SCREEN_PAGES), nullptr);
        counted(write_accounts_in_out_report(PRINTER_PAGES), "rpage");
        for (const char* name : files) ASSERT_TRUE(write_file_text(folder_ + name, text));
        counted(append_detailed_results_totals(), nullptr);
        counted(write_detailed_results_pages(), "rpage");
        counted(write_results_summary_pages(1), "rpage");
        counted(write_compare_groups_pages(1), "rpage");
        ASSERT_TRUE(write_file_text(folder_ + "spage1", text));
        counted(write_selected_year_breakdown(" 65.0-I"), "rpage");
        g_printing_budget = 1;
        counted(print_budget_pages(), "rpage");
        g_printing_budget = 0;
        counted(print_budget_pages(), "rpage");
        counted(print_loan_schedule_pages(), "rpage");
        counted(print_refinance_pages(), "rpage");
        g_current_report_id = REPORT_DETAILED;
        counted(prepare_report_page_file(), nullptr);
        g_current_report_id = 0;
        EXPECT_EQ(pages, expected[d]) << "damaged file " << d;
        EXPECT_TRUE(recorded_boxes().empty()) << "damaged file " << d << ": " << recorded_boxes().front().text;
    }
}

}  // namespace
