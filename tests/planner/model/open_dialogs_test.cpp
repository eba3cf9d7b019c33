// The busy check: every open dialog comes to the top in the fixed order, and the two conditional tests.
#include "planner/model/open_dialogs.h"

#include "planner/model/scenario_state.h"
#include "platform/headless/window_messages_log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

char g_window_tags[8];
WindowHandle tag(int i) { return &g_window_tags[i]; }

std::vector<WindowHandle> raised() {
    std::vector<WindowHandle> out;
    for (const RecordedWindowMessage& m : recorded_window_messages())
        if (m.kind == WindowMessageKind::ToTop) out.push_back(m.window);
    return out;
}

class BusyCheck : public ::testing::Test {
protected:
    void SetUp() override {
        clear_recorded_window_messages();
        g_withacc_open = g_about_open = g_mortgage_dialog_open = g_itemized_dialog_open = 0;
        g_add_event_open = g_todays_dollars_dialog_open = g_file_dialog_open = g_print_busy = 0;
    }
    void TearDown() override { SetUp(); }
};

}  // namespace

TEST_F(BusyCheck, NothingOpenIsNotBusy) {
    EXPECT_EQ(raise_open_dialogs(), 0);
    EXPECT_TRUE(raised().empty());
}

TEST_F(BusyCheck, EveryOpenDialogComesToTheTopInOrder) {
    g_about_open = 1;
    g_about_window = tag(0);
    g_withacc_open = 1;
    g_withacc_window = tag(1);
    EXPECT_EQ(raise_open_dialogs(), 1);
    EXPECT_EQ(raised(), (std::vector<WindowHandle>{tag(1), tag(0)})) << "the chooser is tested first";
}

TEST_F(BusyCheck, FileDialogsAndPrintJobsAreBusyWithoutAWindow) {
    g_file_dialog_open = 1;
    EXPECT_EQ(raise_open_dialogs(), 1);
    g_file_dialog_open = 0;
    g_print_busy = 1;
    EXPECT_EQ(raise_open_dialogs(), 1);
    EXPECT_TRUE(raised().empty());
}

TEST_F(BusyCheck, ItemizedListOverTheMortgageEditorLeavesTheEditorBehind) {
    g_mortgage_dialog_open = 1;
    g_mortgage_dialog_window = tag(2);
    g_itemized_dialog_open = 1;
    g_itemized_dialog_window = tag(3);
    EXPECT_EQ(raise_open_dialogs(), 1);
    EXPECT_EQ(raised(), (std::vector<WindowHandle>{tag(3)}));
}

TEST_F(BusyCheck, AddEventChooserCountsOnlyWithoutTheListAndTodaysDollarsDialogs) {
    g_add_event_open = 1;
    g_add_event_window = tag(4);
    EXPECT_EQ(raise_open_dialogs(), 1);
    clear_recorded_window_messages();
    g_todays_dollars_dialog_open = 1;
    EXPECT_EQ(raise_open_dialogs(), 0);
    EXPECT_TRUE(raised().empty());
}

TEST_F(BusyCheck, OpeningAScenarioClearsOnlyTheListedFlags) {
    g_about_open = g_accountinfo_open = g_file_dialog_open = g_effective_open = 1;
    g_option_dialog_open = g_budget_dialog_open = g_print_busy = 1;
    clear_dialog_open_flags();
    EXPECT_EQ(g_about_open + g_accountinfo_open + g_file_dialog_open + g_effective_open, 0);
    EXPECT_EQ(g_option_dialog_open, 1);
    EXPECT_EQ(g_budget_dialog_open, 1);
    EXPECT_EQ(g_print_busy, 1);
    g_option_dialog_open = g_budget_dialog_open = g_print_busy = 0;
}
