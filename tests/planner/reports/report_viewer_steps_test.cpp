// The Reports viewer's portable steps driven as the program drives them: a report command opens the viewer,
// the viewer's fields and record, Print, the selected year's breakdown, closing; the cash-flow statement's
// tab wording and tab requests.
#include "planner/reports/report_viewer_steps.h"

#include "planner/reports/drill_dialog_steps.h"
#include "planner/editors/account_reports.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/shell_hooks.h"
#include "planner/reports/report_steps.h"
#include "planner/host/main_tab_view.h"
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/printing_log.h"
#include "platform/headless/tab_control_state.h"
#include "platform/headless/window_messages_log.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "planner/engine/run_driver.h"
#include "planner/engine/year_tables.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

char g_window_tag;
char g_tabs_tag;
char g_viewer_tag;
WindowHandle const VIEWER = &g_viewer_tag;

// What the viewer does while it is open, run by the dialog table's open function.
std::function<void()> g_while_open;
std::map<std::string, std::string> g_record;

void keep_field(const char* name, const char* value) { g_record[name] = value; }

std::intptr_t run_viewer(const char*, void*, WindowHandle) {
    REPORT_VIEWER_STEPS.init(VIEWER);
    if (g_while_open) g_while_open();
    g_record.clear();
    REPORT_VIEWER_STEPS.list_record(keep_field);
    return REPORT_VIEWER_STEPS.command(VIEWER, DIALOG_CANCEL, CONTROL_CLICKED);
}

std::string field(int id) {
    char text[200];
    platform_read_control_text(VIEWER, id, text, sizeof text);
    return text;
}

std::vector<std::pair<int, int>> tab_requests() {
    std::vector<std::pair<int, int>> out;
    for (const RecordedWindowMessage& m : recorded_window_messages())
        if (m.kind == WindowMessageKind::Notification) out.emplace_back(m.id, m.code);
    return out;
}

// "Saver", Investment Savings 10,000 at 0 %, ages 60 to 62, a deposit "Pay" of 100 a year.
class ReportViewerSteps : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = start_run_test();
        copy_text(g_base_folder, folder_.c_str());
        std::filesystem::create_directories(folder_ + "reports");
        g_main_window = &g_window_tag;
        g_tab_control = &g_tabs_tag;
        add_test_account("Saver", ACCOUNT_INVESTMENT_SAVINGS, 10000.0f, 0.0f);
        add_test_event(EVENT_DEPOSIT, 60, 62, 100, "Pay");
        clear_dialog_table();
        register_report_dialog_steps();
        register_dialog("reportschedule", run_viewer);
        clear_control_texts();
        clear_recorded_window_messages();
        clear_headless_tabs();
        g_cash_flow_mode = 0;
        g_previous_tab = 0;
        g_while_open = nullptr;
    }
    void TearDown() override {
        clear_dialog_table();
        g_while_open = nullptr;
        g_main_window = nullptr;
        g_tab_control = nullptr;
        g_cash_flow_mode = 0;
    }
    std::string folder_;
};

TEST_F(ReportViewerSteps, NetWorthOpensWithItsFieldsAndRecordAndClosesClean) {
    dispatch_main_command(REPORT_NET_WORTH);
    EXPECT_EQ(g_record["title"], "Net Worth");
    EXPECT_EQ(g_record["columns"].substr(0, 14), "Age\tNet Worth\t");
    // Ages 60 to 62: one row each, the first starting 10,000 and a deposit a year.
    ASSERT_EQ(g_record.count("row 0"), 1u);
    EXPECT_EQ(g_record["row 0"].substr(0, 7), " 60.0 \t");
    EXPECT_EQ(g_record.count("row 3"), 0u);
    EXPECT_EQ(field(VIEWER_LABEL), "Selected Age:");
    EXPECT_EQ(field(VIEWER_SELECTED_FIELD), " 60.0 ");
    EXPECT_EQ(g_report_viewer_open, 0);
    EXPECT_EQ(g_current_report_id, 0);
    EXPECT_EQ(g_print_code, 0);
    EXPECT_TRUE(file_exists(folder_ + "reports/netw.txt"));
}

int g_refills = 0;
void count_refill(int) { ++g_refills; }

int tab_view_restores() {
    int count = 0;
    for (const auto& r : tab_requests()) count += r.second == 9990;
    return count;
}

TEST_F(ReportViewerSteps, OneAccountReportIsWrittenAgainAtEveryOpenAndRefresh) {
    ASSERT_TRUE(run_scenario(nullptr, 0));
    char name[40];
    ASSERT_EQ(choose_account_report_row(0, name, sizeof name), 0);
    struct Case {
        std::int32_t choice;
        std::int32_t report;
        const char* title;
    } cases[] = {{ACCOUNT_REPORT_IN_OUT, REPORT_ACCOUNT_IN_OUT, "Incoming/Outgoing - Saver"},
                 {ACCOUNT_REPORT_GAINS_TAXES, REPORT_ACCOUNT_GAINS_TAXES, "Gains/Taxes - Saver"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        // The page of an earlier open, as a rerun by a rate-step key finds it: the refresh writes it again.
        g_while_open = [&] {
            ASSERT_TRUE(write_file_text(folder_ + "spage", "Age\tStale\n------\n"));
            REPORT_VIEWER_STEPS.init(VIEWER);
        };
        g_refills = 0;
        g_account_report_choice = c.choice;
        set_accounts_refill_step(count_refill);
        run_chosen_account_report(name, g_main_window, nullptr);
        set_accounts_refill_step(nullptr);
        EXPECT_EQ(g_refills, 2) << "the Accounts list is refilled at the open and at the refresh";
        EXPECT_EQ(g_record["title"], c.title);
        EXPECT_EQ(g_record["columns"].find("Stale"), std::string::npos) << g_record["columns"];
        EXPECT_EQ(g_record.count("row 0"), 1u);
    }
    g_account_report_choice = ACCOUNT_REPORT_NONE;
}

TEST_F(ReportViewerSteps, ClosingTheViewerShowsTheMainTabViewOnce) {
    ASSERT_TRUE(run_scenario(nullptr, 0));
    dispatch_main_command(REPORT_NET_WORTH);
    EXPECT_EQ(tab_view_restores(), 1) << "the viewer's close shows the tab view, the command does not again";

    clear_recorded_window_messages();
    clear_headless_tabs();
    char name[40];
    ASSERT_EQ(choose_account_report_row(0, name, sizeof name), 0);
    g_account_report_choice = ACCOUNT_REPORT_IN_OUT;
    run_chosen_account_report(name, g_main_window, nullptr);
    g_account_report_choice = ACCOUNT_REPORT_NONE;
    EXPECT_EQ(g_record["title"], "Incoming/Outgoing - Saver");
    EXPECT_EQ(tab_view_restores(), 1) << "the Accounts pane's reports show the tab view on closing too";
    EXPECT_FALSE(headless_tab_texts().empty()) << "the tabs are made again";
}

TEST_F(ReportViewerSteps, AReportThatShowsNothingKeepsTheLastExport) {
    dispatch_main_command(REPORT_NET_WORTH);
    const std::string net_worth = read_text_file(folder_ + "reports/current.txt");
    ASSERT_FALSE(net_worth.empty());
    // A folder in the way of the screen page: the allocation by account writes no pages, the comparison no table.
    std::filesystem::remove(folder_ + "spage1");
    std::filesystem::create_directories(folder_ + "spage1/kept");
    for (std::int32_t report : {REPORT_ASSET_ALLOCATION_BY_ACCOUNT, REPORT_COMPARE_GROUPS}) {
        SCOPED_TRACE(report);
        g_record.clear();
        dispatch_main_command(report);
        EXPECT_TRUE(g_record.empty()) << "the viewer did not open";
        EXPECT_EQ(read_text_file(folder_ + "reports/current.txt"), net_worth);
        EXPECT_EQ(g_percent_mode, 0);
        EXPECT_EQ(g_current_report_id, 0);
    }
    EXPECT_FALSE(file_exists(folder_ + "reports/acctsall.txt"));
    EXPECT_FALSE(file_exists(folder_ + "reports/call.txt"));
    std::filesystem::remove_all(folder_ + "spage1");
}

TEST(ReportModes, PercentModeOnlyForTheAllocationPercentages) {
    const std::int32_t percent[] = {REPORT_ACCOUNT_ALLOCATIONS, REPORT_GROUP_ALLOCATIONS_PERCENT,
                                    REPORT_ACCOUNT_ASSET_ALLOCATION_PERCENT, REPORT_ASSET_ALLOCATION_BY_ACCOUNT};
    const std::int32_t plain[] = {REPORT_NET_WORTH, REPORT_ACCOUNTS, REPORT_GROUP_ALLOCATIONS_VALUE,
                                  REPORT_ACCOUNT_ASSET_ALLOCATION_VALUE, REPORT_DETAILED, REPORT_INCOMING_OUTGOING_SUMMARY,
                                  REPORT_GAIN_TAX_SUMMARY, REPORT_PORTFOLIO_ROR, REPORT_CASH_FLOW};
    for (std::int32_t r : percent) {
        ASSERT_TRUE(set_report_modes(r));
        EXPECT_EQ(g_percent_mode, 1) << r;
    }
    for (std::int32_t r : plain) {
        ASSERT_TRUE(set_report_modes(r));
        EXPECT_EQ(g_percent_mode, 0) << r;
    }
    g_percent_mode = 0;
    g_report_graphs_allowed = 0;
}

// The main window's tab switch as far as this report sees it: the tab asked for becomes the last one switched to.
void switch_to_requested_tab(WindowHandle, int id, int) { g_previous_tab = id; }

TEST_F(ReportViewerSteps, CashFlowShowsTheIncomeWordingOnlyWhileItIsOpen) {
    std::vector<std::string> tabs_while_open;
    int wording_while_open = -1;
    int selected_while_open = -1;
    int code_while_open = -1;
    std::vector<std::string> tabs_after_refresh;
    g_print_code = 0;
    g_while_open = [&] {
        code_while_open = g_print_code;
        wording_while_open = g_cash_flow_mode;
        tabs_while_open = headless_tab_texts();
        selected_while_open = headless_tab_selection();
        // A rerun while the statement shows makes its tabs again in the same wording.
        clear_headless_tabs();
        REPORT_VIEWER_STEPS.init(VIEWER);
        tabs_after_refresh = headless_tab_texts();
    };
    set_window_message_handler(nullptr, switch_to_requested_tab);
    dispatch_main_command(REPORT_CASH_FLOW);
    set_window_message_handler(nullptr, nullptr);
    EXPECT_EQ(selected_while_open, 2) << "the Scenario tab stays marked over the rebuilt strip";
    EXPECT_EQ(headless_tab_selection(), 2);
    EXPECT_EQ(wording_while_open, 1);
    EXPECT_EQ(code_while_open, 0) << "the statement's open step keeps the print code of its opener";
    ASSERT_GT(tabs_while_open.size(), 7u);
    EXPECT_EQ(tabs_while_open[5], "  Income/Expenses  ");
    EXPECT_EQ(tabs_while_open[7], " Expenses  ");
    EXPECT_EQ(tabs_after_refresh, tabs_while_open);
    EXPECT_EQ(g_cash_flow_mode, 0);
    ASSERT_GT(headless_tab_texts().size(), 7u);
    EXPECT_EQ(headless_tab_texts()[5], "  Incoming/Outgoing  ");
    // The Scenario tab before the run, the tab of the last switch once the export is written; no 9990 view
    // restore in between.
    std::vector<std::pair<int, int>> requests = tab_requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.front(), std::make_pair(2, 9999));
    EXPECT_EQ(requests.back(), std::make_pair(2, 9999));
    for (const auto& r : requests) EXPECT_NE(r.second, 9990);
    EXPECT_EQ(g_record["title"], "Cash Flow");
    EXPECT_TRUE(file_exists(folder_ + "reports/hcashf.txt"));
}

class ViewerPrinting : public ReportViewerSteps {
protected:
    void SetUp() override {
        ReportViewerSteps::SetUp();
        set_headless_default_printer(HeadlessPrinter{1, "Laser", 600, 600, 5100, 6600});
        clear_printed_documents();
        clear_print_dialogs();
        close_print_dialog_printer();
        kept_.keep(g_lines_per_page);
        g_lines_per_page = 42;
        g_print_busy = 0;
    }
    void TearDown() override {
        close_print_dialog_printer();
        clear_print_dialogs();
        remove_headless_default_printer();
        ReportViewerSteps::TearDown();
    }
    void answer_print_dialog() {
        PrintDialogResult r{};
        r.from_page = 0;
        r.to_page = 9;
        r.copies = 1;
        r.orientation = 1;
        queue_print_dialog_answer(r);
    }

private:
    KeptGlobals kept_;
};

// The report's page as the breakdown reads it: Saver took in 1,500.00 and paid out 25.50 at 61.
TEST_F(ViewerPrinting, SelectedYearBreakdownPrintsItsTwoPagesUnderTheRowsAge) {
    struct Case {
        const char* label;
        const char* title;
        const char* heading;
        const char* amount;
    } cases[] = {
        {" 61.0-I", "Accounts Incoming -- Age 61", "Incoming", "\"1,500.00\""},
        {" 61.0-O", "Accounts Outgoing -- Age 61", "Outgoing", "\"25.50\""},
    };
    for (const Case& c : cases) {
        clear_printed_documents();
        std::int32_t code_after = -1;
        g_while_open = [&] {
            ASSERT_TRUE(write_file_text(folder_ + "spage1", "Age\t Saver \tTotal\n---------------------------\n\n"
                                                            " 61.0-I\t 1500.00\t 1500.00\n"
                                                            " 61.0-O\t 25.50\t 25.50\nDooone\n"));
            answer_print_dialog();
            platform_set_control_text(VIEWER, VIEWER_SELECTED_FIELD, c.label);
            REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_BREAKDOWN_COMMAND, CONTROL_CLICKED);
            code_after = g_print_code;
        };
        dispatch_main_command(REPORT_ACCOUNTS_IN_OUT);
        EXPECT_EQ(code_after, 8) << "the report keeps its own code for its Print";
        ASSERT_EQ(printed_documents().size(), 1u) << c.label;
        const PrintedDocument& doc = printed_documents()[0];
        ASSERT_EQ(doc.pages.size(), 3u) << c.label;
        for (int page : {1, 2}) {
            EXPECT_NE(doc.pages[page].find(c.title), std::string::npos) << doc.pages[page];
            EXPECT_NE(doc.pages[page].find(c.heading), std::string::npos);
            // The account's line, its sub-total and the total all carry the one amount.
            std::size_t at = 0;
            int seen = 0;
            while ((at = doc.pages[page].find(c.amount, at)) != std::string::npos) ++seen, ++at;
            EXPECT_EQ(seen, 3) << doc.pages[page];
        }
        EXPECT_NE(doc.pages[1].find("\"Sub Total -- Investment Savings Accounts\""), std::string::npos);
        EXPECT_NE(doc.pages[2].find("\"Accounts by Group\""), std::string::npos);
    }
}

TEST_F(ViewerPrinting, PrintButtonPrintsTheReportsOwnPages) {
    g_while_open = [&] {
        answer_print_dialog();
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_PRINT_BUTTON, CONTROL_CLICKED);
    };
    dispatch_main_command(REPORT_NET_WORTH);
    ASSERT_EQ(printed_documents().size(), 1u);
    EXPECT_EQ(printed_documents()[0].pages.size(), 2u);  // the title page and one page of three ages
}

// The percentage reports turn the percent mode on again at every refresh and every Print, whatever cleared it, and
// the group report its groups flag; closing the report clears the flag.
TEST_F(ViewerPrinting, ReportsTurnTheirModesOnAgainAtRefreshAndPrint) {
    const struct { std::int32_t report; std::int32_t* mode; } cases[] = {
        {REPORT_GROUP_ALLOCATIONS_PERCENT, &g_percent_mode}, {REPORT_ACCOUNT_ASSET_ALLOCATION_PERCENT, &g_percent_mode},
        {REPORT_ASSET_ALLOCATION_BY_ACCOUNT, &g_percent_mode}, {REPORT_ACCOUNT_ALLOCATIONS, &g_percent_mode},
        {REPORT_GROUP_IN_OUT, &g_in_out_by_groups}};
    for (const auto& c : cases) {
        int at_refresh = -1;
        int at_print = -1;
        g_while_open = [&] {
            *c.mode = 0;
            REPORT_VIEWER_STEPS.init(VIEWER);
            at_refresh = *c.mode;
            *c.mode = 0;
            answer_print_dialog();
            REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_PRINT_BUTTON, CONTROL_CLICKED);
            at_print = *c.mode;
        };
        dispatch_main_command(c.report);
        EXPECT_EQ(at_refresh, 1) << c.report;
        EXPECT_EQ(at_print, 1) << c.report;
        EXPECT_EQ(*c.mode, 0) << c.report;
    }
}

TEST_F(ViewerPrinting, NoBreakdownOutsideTheAccountsReport) {
    g_while_open = [&] {
        platform_set_control_text(VIEWER, VIEWER_SELECTED_FIELD, "61.0-I");
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_BREAKDOWN_COMMAND, CONTROL_CLICKED);
    };
    dispatch_main_command(REPORT_NET_WORTH);
    EXPECT_TRUE(printed_documents().empty());
    EXPECT_TRUE(recorded_print_dialogs().empty());
}

}  // namespace

namespace {

// The tab of the report-columns graph: after the rebuilt strip (9 fixed tabs and, for 12 accounts, the tabs of
// accounts 1-10 and 11-12), at index 11, with the viewer's title; the totals row left out where a report has one.
TEST_F(ReportViewerSteps, ReportColumnsTabComesLastWithTheViewersTitle) {
    for (int a = 1; a < 12; ++a) add_test_account("More", ACCOUNT_INVESTMENT_SAVINGS, 1.0f, 0.0f);
    struct Case {
        std::int32_t report;
        int trailing;
    } cases[] = {{REPORT_INCOMING, 1}, {REPORT_OUTGOING_EVENTS, 1}, {REPORT_ACCOUNT_GAINS_TAXES, 1},
                 {REPORT_NET_WORTH, 0}, {REPORT_ACCOUNTS_IN_OUT, 0}};
    for (const Case& c : cases) {
        clear_recorded_window_messages();
        clear_headless_tabs();
        g_current_report_id = c.report;
        add_report_columns_tab("Incoming -- Age 60 Dollars");
        ASSERT_EQ(headless_tab_texts().size(), 12u);
        EXPECT_EQ(headless_tab_texts()[11], "Incoming -- Age 60 Dollars - Selected Columns");
        EXPECT_EQ(g_report_graph_kind, 11);
        EXPECT_EQ(g_report_graph_trailing_rows, c.trailing) << c.report;
        EXPECT_EQ(headless_tab_selection(), 11);
        ASSERT_FALSE(headless_tab_highlights().empty());
        EXPECT_EQ(headless_tab_highlights().back(), 11);
        EXPECT_EQ(tab_requests().back(), std::make_pair(11, 1070));
    }
    g_current_report_id = 0;
}

}  // namespace

namespace {

std::string chosen_box_text() { return recorded_boxes().empty() ? "" : recorded_boxes().back().text; }

// Graph: the columns whose headings were clicked (Ctrl+click adds or takes one away) become the series of the
// report-columns graph on a tab of their own, titled by the viewer; closing the viewer gives the run its figures
// back and takes the tab away.
TEST_F(ReportViewerSteps, GraphShowsTheChosenColumnsOnTheirOwnTabUntilTheViewerCloses) {
    run_scenario(nullptr, 0);
    const float run_balance = g_account_year_balances[1][0];
    const std::string run_name = g_account_column_names[0];
    ASSERT_EQ(run_name, "Saver");
    std::vector<std::string> tabs;
    std::vector<std::string> names;
    std::vector<float> deposits;
    int rows = 0, series = 0, trailing = -1, graphed = 0;
    std::string empty_graph_box;
    g_while_open = [&] {
        clear_recorded_boxes();
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_GRAPH_BUTTON, CONTROL_CLICKED);
        empty_graph_box = chosen_box_text();
        // A click on Deposits, a Ctrl+click on the next column and one on Deposits again: the next column alone;
        // then Deposits added back.
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_HEADING_CLICK + 2, CONTROL_CLICKED);
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_HEADING_CTRL_CLICK + 3, CONTROL_CLICKED);
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_HEADING_CTRL_CLICK + 2, CONTROL_CLICKED);
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_HEADING_CTRL_CLICK + 2, CONTROL_CLICKED);
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_HEADING_CTRL_CLICK + 0, CONTROL_CLICKED);  // the ages: no series
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_GRAPH_BUTTON, CONTROL_CLICKED);
        tabs = headless_tab_texts();
        for (int k = 0; k < g_report_graph_name_count; ++k) names.push_back(g_account_column_names[k]);
        for (int r = 0; r < g_range_year_count; ++r) deposits.push_back(g_account_year_balances[r][1]);
        rows = g_range_year_count;
        series = g_report_graph_series_count;
        trailing = g_report_graph_trailing_rows;
        graphed = g_report_columns_graph;
    };
    dispatch_main_command(REPORT_INCOMING);
    EXPECT_NE(empty_graph_box.find("Click the heading of a column"), std::string::npos) << empty_graph_box;
    ASSERT_FALSE(tabs.empty());
    EXPECT_EQ(tabs.back(), "Incoming - Selected Columns");
    EXPECT_EQ(graphed, 1);
    EXPECT_EQ(series, 2);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1], "Deposits");
    // The years of ages 60 and 61 (the end age's row has no year of flows) and the totals row, which the graph
    // leaves out: a deposit of 100 a year, 200 in all.
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(trailing, 1);
    EXPECT_EQ(deposits, (std::vector<float>{100.0f, 100.0f, 200.0f}));
    // Closed: the tab is gone, the run's figures are back and nothing of the graph is left.
    ASSERT_FALSE(headless_tab_texts().empty());
    EXPECT_EQ(headless_tab_texts().back().find("Selected Columns"), std::string::npos);
    EXPECT_EQ(g_account_year_balances[1][0], run_balance);
    EXPECT_EQ(std::string(g_account_column_names[0]), run_name);
    EXPECT_EQ(g_report_columns_graph, 0);
    EXPECT_EQ(g_report_graph_name_count, 0);
    EXPECT_EQ(g_report_graph_series_count, 0);
}

// While the graph is shown the Accounts report's own generator still reads the run's balances: its page
// written again (as a refresh or Print writes it) lists the account, and the graph keeps its columns.
TEST_F(ReportViewerSteps, TheAccountsReportIsWrittenFromTheRunWhileItsColumnsAreGraphed) {
    std::string page_again;
    std::string graph_name;
    g_while_open = [&] {
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_HEADING_CLICK + 2, CONTROL_CLICKED);
        REPORT_VIEWER_STEPS.command(VIEWER, VIEWER_GRAPH_BUTTON, CONTROL_CLICKED);
        REPORT_VIEWER_STEPS.init(VIEWER);
        page_again = read_file_text(folder_ + "spage1");
        graph_name = g_account_column_names[0];
    };
    dispatch_main_command(REPORT_ACCOUNTS);
    EXPECT_NE(page_again.find("Saver"), std::string::npos) << page_again;
    EXPECT_EQ(graph_name, "Total");
    EXPECT_EQ(std::string(g_account_column_names[0]), "Saver");
}

}  // namespace
