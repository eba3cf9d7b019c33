// The tab strip: its fixed tabs, one tab per started ten accounts, and the graph each graph tab shows.
#include "planner/host/tab_strip.h"

#include "planner/host/event_list_lines.h"

#include "planner/model/run_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/account_order.h"
#include "planner/model/display_state.h"
#include "planner/host/main_window_state.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "planner/host/tab_requests.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/tab_control_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> account_tabs() {
    std::vector<std::string> texts = headless_tab_texts();
    return std::vector<std::string>(texts.begin() + 9, texts.end());
}
}  // namespace

TEST(TabStrip, FixedTabsThenOneTabPerStartedTenAccounts) {
    reset_scenario();
    clear_headless_tabs();
    g_start_pane_done = 0;
    g_cash_flow_mode = 0;
    g_group_word[0] = '\0';
    rebuild_tab_strip();
    const std::vector<std::string> fixed = {" Tolvern Software ", " Accounts ", " Scenario ", " Results ",
                                            " Net Worth ", "  Incoming/Outgoing  ", " Incoming ", " Outgoing ",
                                            " Groups "};
    EXPECT_EQ(headless_tab_texts(), fixed) << "with 0 accounts there are 9 tabs";
    EXPECT_EQ(g_next_tab_index, 9);

    struct Case {
        int accounts;
        std::vector<std::string> tabs;
    } cases[] = {
        {1, {"Account 1"}},
        {7, {"  Accounts 1-7  "}},
        {10, {"  Accounts 1-10  "}},
        {11, {"  Accounts 1-10  ", "Account 11"}},
        {25, {"  Accounts 1-10  ", "  Accounts 11-20  ", "  Accounts 21-25  "}},
        {50, {"  Accounts 1-10  ", "  Accounts 11-20  ", "  Accounts 21-30  ", "  Accounts 31-40  ",
              "  Accounts 41-50  "}},
    };
    for (const Case& c : cases) {
        g_account_count = static_cast<std::int16_t>(c.accounts);
        rebuild_tab_strip();
        EXPECT_EQ(account_tabs(), c.tabs) << c.accounts;
        EXPECT_EQ(g_next_tab_index, 9 + static_cast<int>(c.tabs.size()));
    }
    EXPECT_STREQ(g_account_tab_captions[2], "Accounts 21-30");
    g_account_count = 0;
}

TEST(TabStrip, WordingFollowsTheStartPaneTheIncomeOptionAndTheGroupWord) {
    reset_scenario();
    clear_headless_tabs();
    g_start_pane_done = 1;
    g_cash_flow_mode = 1;
    copy_text(g_group_word, "Kin");
    rebuild_tab_strip();
    const std::vector<std::string>& texts = headless_tab_texts();
    EXPECT_EQ(texts[0], " Summary ");
    EXPECT_EQ(texts[5], "  Income/Expenses  ");
    EXPECT_EQ(texts[6], " Income  ");
    EXPECT_EQ(texts[7], " Expenses  ");
    EXPECT_EQ(texts[8], " Kin ");
    copy_text(g_group_word, "Ki");
    rebuild_tab_strip();
    EXPECT_EQ(headless_tab_texts()[8], " Groups ");
    g_cash_flow_mode = 0;
    g_group_word[0] = '\0';
}

TEST(TabStrip, BlockedRunKeepsTheExtraGraphTabPastTheAccountTabs) {
    reset_scenario();
    clear_headless_tabs();
    g_account_count = 12;
    g_run_blocked = 1;
    rebuild_tab_strip();
    EXPECT_EQ(g_extra_graph_tab, 12);
    g_run_blocked = 0;
    g_account_count = 0;
}

TEST(GraphTabState, EachGraphTabSetsItsKindTitleAndAccounts) {
    reset_scenario();
    g_group_word[0] = '\0';   // the groups tab takes its title from the word a loaded scenario may carry
    g_account_count = 45;
    struct Case {
        int tab;
        int kind;
        const char* title;
    } cases[] = {
        {4, 1, " Net Worth "}, {5, 2, "Incoming / Outgoing"}, {6, 3, "Incoming"}, {7, 4, "Outgoing"},
        {8, 7, "Groups"},      {9, 5, "Accounts 1 to 10"},    {13, 5, "Accounts 41 to 45"},
    };
    for (const Case& c : cases) {
        set_graph_tab_state(c.tab);
        EXPECT_EQ(g_graph_kind, c.kind) << c.tab;
        EXPECT_STREQ(g_graph_title, c.title);
        EXPECT_EQ(g_pie_source_kind, c.kind);
        EXPECT_EQ(g_graph_tab, c.tab);
    }
    set_graph_tab_state(13);
    EXPECT_EQ(g_graph_first_account, 40);
    EXPECT_EQ(g_graph_last_account, 45);
    EXPECT_EQ(g_graph_account_count, 5);
    EXPECT_EQ(g_graph_print_kind, 5);
    set_graph_tab_state(10);
    EXPECT_EQ(g_graph_last_account, 20);
    EXPECT_EQ(g_graph_account_count, 10);
    copy_text(g_group_word, "Kin");
    set_graph_tab_state(8);
    EXPECT_STREQ(g_graph_title, "Kin") << "a word of 3 characters is the title";
    g_group_word[0] = '\0';
    g_account_count = 0;
}

// The groups tab (8) takes the accounts in ascending access order and leaves the sort direction as it was; the
// incoming tab (6) sets the access-order sort for the graph code.
TEST(GraphTabState, GroupsTabSortsByAccessOrderAndIncomingTabSetsTheSort) {
    reset_scenario();
    const char* const orders[3] = {"c", "A", "b"};
    for (int row = 0; row < 3; ++row) {
        copy_text(g_accounts[row].access_order, orders[row]);
        g_accounts[row].account_id = static_cast<int16_t>(row);
    }
    g_account_count = 3;
    g_account_sort_by_access_order = 0;
    set_graph_tab_state(8);
    EXPECT_STREQ(g_accounts[0].access_order, "A");
    EXPECT_STREQ(g_accounts[1].access_order, "b");
    EXPECT_STREQ(g_accounts[2].access_order, "c");
    EXPECT_EQ(g_account_sort_by_access_order, 0);
    set_graph_tab_state(6);
    EXPECT_EQ(g_account_sort_by_access_order, 1);
    g_account_sort_by_access_order = 0;
    g_account_count = 0;
}

TEST(GraphTabState, YearRangeGoesBackToTheWholeScenario) {
    g_scenario_settings.start_age = 60.5f;
    g_scenario_settings.end_age = 84.5f;
    g_plot_age_range_on = 1;
    reset_graph_year_range();
    EXPECT_EQ(g_plot_age_range_on, 0);
    EXPECT_EQ(g_plot_age_from, 60);
    EXPECT_EQ(g_plot_age_to, 85);
}

TEST(TabRequests, SelectionChangeAndPrivateCodesAreTakenAsTheRulesSay) {
    struct Case {
        int code, viewer_open, agreement, accepted;
    } cases[] = {
        {TAB_SELECTION_CHANGED, 0, 1, 1}, {TAB_SELECTION_CHANGED, 1, 1, 1}, {9990, 1, 1, 1}, {1070, 1, 1, 1},
        {5000, 0, 1, 1},                  {5000, 1, 1, 0},                  {1000, 0, 1, 1}, {9999, 0, 1, 1},
        {999, 0, 1, 0},                   {10000, 0, 1, 0},                 {-552, 0, 1, 0}, {9990, 0, 0, 0},
        {TAB_SELECTION_CHANGED, 0, 0, 0}, {5000, 0, 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tab_request_accepted(c.code, c.viewer_open, c.agreement), c.accepted)
            << c.code << " viewer " << c.viewer_open << " agreement " << c.agreement;
}

TEST(EventListLines, GroupMarkerNamesTheBaseLineAndTheGroups) {
    reset_scenario();
    struct Case {
        int in_group[6];
        int baseline_only;
        const char* marker;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0}, 1, "B"},
        {{1, 0, 0, 0, 0, 0}, 0, " "},
        {{0, 0, 1, 0, 0, 1}, 0, "25"},
        {{0, 1, 1, 1, 1, 1}, 1, "B12345"},
        {{0, 0, 0, 0, 0, 0}, 0, " "},
    };
    for (const Case& c : cases) {
        for (int g = 0; g < 6; ++g) g_event_extensions[3].in_group[g] = c.in_group[g];
        g_event_extensions[3].baseline_only = c.baseline_only;
        char marker[8];
        EXPECT_STREQ(event_group_marker(3, marker, sizeof marker), c.marker);
    }
    add_event_list_line(nullptr, "an event", 1, 3);  // no group: five blanks are kept for column S
    EXPECT_STREQ(g_event_extensions[3].group_marker, "     ");
    g_event_extensions[3].in_group[2] = 1;
    g_event_extensions[3].in_group[5] = 1;
    add_event_list_line(nullptr, "an event", 1, 3);
    EXPECT_STREQ(g_event_extensions[3].group_marker, "25");
}
