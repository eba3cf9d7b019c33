// The Asset Allocation Withdrawal Options dialog as Windows shows it.
#include "planner/engine/engine_dialogs.h"
#include "tests/win32/engine_dialog_opening.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

TEST(Win32AaDialog, BadEntriesKeepItOpenAndOkWritesTheMarker) {
    reset_scenario();
    g_accounts_tail.aa_withdrawal_method = 0;
    g_accounts_tail.aa_start_age = 65.0f;
    g_accounts_tail.aa_min_withdrawal = 1000.0f;
    g_edit_from_event_list = 0;
    std::string age, amount, shown_age;
    bool open_after_age = false, open_after_amount = false, equal_after_click = false, proportional_cleared = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Asset Allocation Withdrawal Options");
        if (!dialog) return;
        shown_age = window_text(GetDlgItem(dialog, 11));
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, 10)));
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(13, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, 13)));
        equal_after_click = IsDlgButtonChecked(dialog, 13) == BST_CHECKED;
        proportional_cleared = IsDlgButtonChecked(dialog, 10) == BST_UNCHECKED;
        SetDlgItemTextA(dialog, 11, "0");
        age = press_and_read_box(dialog, IDOK, "START AGE ERROR");
        open_after_age = IsWindow(dialog) != FALSE;
        SetDlgItemTextA(dialog, 11, "66.5");
        SetDlgItemTextA(dialog, 12, "200000000");
        amount = press_and_read_box(dialog, IDOK, "AMOUNT ERROR");
        open_after_amount = IsWindow(dialog) != FALSE;
        SetDlgItemTextA(dialog, 12, "2500");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    int slot = g_event_count;
    INT_PTR result = open_engine_dialog_for_test("aa", GetModuleHandleA(nullptr));
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown_age, "65.0");
    EXPECT_TRUE(equal_after_click);
    EXPECT_TRUE(proportional_cleared);
    EXPECT_NE(age.find("An age must be between 1.0 and 120.0."), std::string::npos) << age;
    EXPECT_NE(amount.find("This amount must be greater than -100000000.00 and less than 100000000.00."),
              std::string::npos)
        << amount;
    EXPECT_TRUE(open_after_age);
    EXPECT_TRUE(open_after_amount);
    EXPECT_EQ(g_accounts_tail.aa_withdrawal_method, 2);
    EXPECT_EQ(+g_accounts_tail.aa_start_age, 66.0f);
    EXPECT_EQ(+g_accounts_tail.aa_min_withdrawal, 2500.0f);
    EXPECT_EQ(g_event_count, slot + 1);
    EXPECT_EQ(g_events[slot].kind, EVENT_ASSET_ALLOCATION);
    EXPECT_STREQ(g_events[slot].name, "Asset allocation withdrawal option in effect.");
    EXPECT_EQ(g_option_dialog_open, 0);
}
