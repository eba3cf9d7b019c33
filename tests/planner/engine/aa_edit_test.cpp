// The Asset Allocation Withdrawal Options dialog's logic and the removal of its marker event.
#include "planner/engine/aa_edit.h"

#include "planner/engine/asset_allocation.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_text.h"
#include "platform/headless/dialog_buttons_state.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/message_box_log.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

WindowHandle const DIALOG = reinterpret_cast<WindowHandle>(0x2113);

std::string text_of(int id) {
    char text[64];
    platform_read_control_text(DIALOG, id, text, sizeof text);
    return text;
}

class AaDialog : public ::testing::Test {
protected:
    void SetUp() override {
        start_run_test();
        clear_control_texts();
        clear_headless_buttons();
        g_edit_from_event_list = 0;
        g_dialog_cancelled = 0;
        g_accounts_tail.aa_withdrawal_method = 2;
        g_accounts_tail.aa_start_age = 62.0f;
        g_accounts_tail.aa_min_withdrawal = 500.0f;
        add_test_event(EVENT_DEPOSIT, 60, 70, 100, "Pay");
    }
};

}  // namespace

TEST_F(AaDialog, ShowsAndSwitchesTheMethodAtOnce) {
    init_aa_dialog(DIALOG);
    EXPECT_EQ(g_option_dialog_window, DIALOG);
    EXPECT_EQ(headless_button_checked(DIALOG, AA_PROPORTIONAL), 0);
    EXPECT_EQ(headless_button_checked(DIALOG, AA_EQUAL), 1);
    EXPECT_EQ(text_of(AA_START_AGE), "62.0");
    EXPECT_EQ(text_of(AA_MINIMUM), "500.00      ");

    aa_method_clicked(DIALOG, AA_PROPORTIONAL);
    EXPECT_EQ(g_accounts_tail.aa_withdrawal_method, 1);
    EXPECT_EQ(headless_button_checked(DIALOG, AA_EQUAL), 0);
    cancel_aa_dialog();
    EXPECT_EQ(g_accounts_tail.aa_withdrawal_method, 1) << "Cancel does not undo a click";
    EXPECT_EQ(g_dialog_cancelled, 1);
    aa_method_clicked(DIALOG, AA_PROPORTIONAL);
    EXPECT_EQ(g_accounts_tail.aa_withdrawal_method, 0) << "a second click switches the option off";
    EXPECT_EQ(headless_button_checked(DIALOG, AA_PROPORTIONAL), 0);
}

TEST_F(AaDialog, OkWritesTheOptionAndItsMarker) {
    init_aa_dialog(DIALOG);
    set_control_text(DIALOG, AA_START_AGE, "65.7");
    set_control_text(DIALOG, AA_MINIMUM, "-250");
    g_option_dialog_open = 1;
    ASSERT_EQ(apply_aa_ok(DIALOG), 1);
    EXPECT_EQ(g_accounts_tail.aa_withdrawal_method, 2);
    EXPECT_EQ(+g_accounts_tail.aa_start_age, 65.0f);
    EXPECT_EQ(+g_accounts_tail.aa_min_withdrawal, -250.0f) << "a negative minimum is accepted";
    ASSERT_EQ(g_event_count, 2);
    const EventRecord& marker = g_events[1];
    EXPECT_EQ(marker.kind, EVENT_ASSET_ALLOCATION);
    EXPECT_STREQ(marker.name, "Asset allocation withdrawal option in effect.");
    EXPECT_EQ(+marker.start_age, 65.0f);
    EXPECT_EQ(+marker.end_age, 120.0f);
    EXPECT_EQ(+marker.amount, -250.0f);
    EXPECT_EQ(g_option_dialog_open, 0);
    EXPECT_EQ(g_scenario_changed, 1);
    EXPECT_EQ(remove_asset_allocation_events(), 0) << "the option is on: the marker stays";

    // An existing marker edited from the Scenario pane is not counted again.
    g_edit_from_event_list = 1;
    g_event_count = 1;
    ASSERT_EQ(apply_aa_ok(DIALOG), 1);
    EXPECT_EQ(g_event_count, 1);
    g_edit_from_event_list = 0;
    g_event_count = 2;
}

TEST_F(AaDialog, BadEntriesKeepTheDialogOpen) {
    struct {
        const char *age, *minimum, *caption, *text;
    } cases[] = {
        {"0", "100", "START AGE ERROR", "An age must be between 1.0 and 120.0."},
        {"121", "100", "START AGE ERROR", "An age must be between 1.0 and 120.0."},
        {"65", "200000000", "AMOUNT ERROR",
         "This amount must be greater than -100000000.00 and less than 100000000.00."},
    };
    for (const auto& c : cases) {
        clear_recorded_boxes();
        set_control_text(DIALOG, AA_START_AGE, c.age);
        set_control_text(DIALOG, AA_MINIMUM, c.minimum);
        EXPECT_EQ(apply_aa_ok(DIALOG), 0) << c.age << " " << c.minimum;
        ASSERT_EQ(recorded_boxes().size(), 1u);
        EXPECT_EQ(recorded_boxes()[0].caption, c.caption);
        EXPECT_EQ(recorded_boxes()[0].text, c.text);
        EXPECT_EQ(g_event_count, 1);
    }
}

TEST_F(AaDialog, OkWithNoMethodLeavesAMarkerThatIsRemoved) {
    init_aa_dialog(DIALOG);
    platform_set_button_checked(DIALOG, AA_EQUAL, 0);
    set_control_text(DIALOG, AA_START_AGE, "65");
    set_control_text(DIALOG, AA_MINIMUM, "0");
    ASSERT_EQ(apply_aa_ok(DIALOG), 1);
    EXPECT_EQ(g_accounts_tail.aa_withdrawal_method, 0);
    ASSERT_EQ(g_event_count, 2) << "the marker is written all the same";
    for (int i = 0; i < 4; ++i) add_test_event(EVENT_ASSET_ALLOCATION, 65, 120, 0, "Marker");
    add_test_event(EVENT_WITHDRAWAL, 60, 70, 100, "Keep");
    EXPECT_EQ(remove_asset_allocation_events(), 5) << "every marker, however many stand together";
    ASSERT_EQ(g_event_count, 2);
    EXPECT_STREQ(g_events[0].name, "Pay");
    EXPECT_STREQ(g_events[1].name, "Keep");
}
