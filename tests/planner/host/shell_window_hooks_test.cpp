// The main window's answers to the parts below it: closing the Scenario pane alone leaves the other panes.
#include "planner/host/main_window_state.h"
#include "planner/model/shell_hooks.h"
#include "platform/headless/window_messages_log.h"

#include <gtest/gtest.h>

namespace {
char g_scenario_tag, g_accounts_tag;
}  // namespace

TEST(ShellWindowHooks, ClosingTheScenarioPaneLeavesTheAccountsPane) {
    clear_recorded_window_messages();
    g_event_list_pane = &g_scenario_tag;
    g_event_list_open = 1;
    g_accounts_pane = g_current_pane = &g_accounts_tag;
    g_previous_pane = &g_scenario_tag;
    close_event_list_pane();
    EXPECT_EQ(g_event_list_open, 0);
    EXPECT_EQ(g_event_list_pane, nullptr);
    EXPECT_EQ(g_previous_pane, nullptr) << "no switch goes back to a destroyed pane";
    EXPECT_EQ(g_current_pane, &g_accounts_tag);
    ASSERT_EQ(recorded_window_messages().size(), 1u);
    EXPECT_EQ(recorded_window_messages()[0].kind, WindowMessageKind::Destroy);
    EXPECT_EQ(recorded_window_messages()[0].window, &g_scenario_tag);

    // Closed already: nothing happens.
    clear_recorded_window_messages();
    close_event_list_pane();
    EXPECT_TRUE(recorded_window_messages().empty());
    g_accounts_pane = g_current_pane = nullptr;
}
