// The Rule 72T Distribution dialog as Windows shows it: refused entries keep it open, OK stores the event.
#include "planner/model/event_editor_state.h"
#include "planner/engine/engine_dialogs.h"
#include "tests/win32/engine_dialog_opening.h"
#include "planner/model/run_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// A new folder under the system's temp folder, ending with the separator.
std::string temp_data_folder() {
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    std::string folder = std::string(base) + "nestward-rule-" + std::to_string(GetTickCount()) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

}  // namespace

TEST(Win32RuleDialog, ChecksKeepItOpenAndOkStoresTheEvent) {
    reset_scenario();
    copy_text(g_data_folder, temp_data_folder().c_str());
    g_scenario_settings.start_age = 50.0f;
    g_scenario_settings.end_age = 70.0f;
    copy_text(g_accounts[0].name, "IRA");
    g_accounts[0].account_type = ACCOUNT_RETIREMENT_SAVINGS;
    g_accounts[0].account_id = 0;   // an account whose id is 0: a new event must not name it unasked
    g_account_count = 1;
    g_editing_existing_event = 0;
    g_quiet = 1;

    std::string penalty, rate;
    bool open_after_penalty = false, open_after_rate = false, single = false, annuity = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Rule 72T Distribution");
        if (!dialog) return;
        single = IsDlgButtonChecked(dialog, 109) == BST_CHECKED;
        annuity = IsDlgButtonChecked(dialog, 118) == BST_CHECKED;
        SetDlgItemTextA(dialog, 101, "Bridge to 60");
        SetDlgItemTextA(dialog, 103, "58");
        SetDlgItemTextA(dialog, 112, "62");
        SetDlgItemTextA(dialog, 104, "55");
        SetDlgItemTextA(dialog, 116, "5");
        penalty = press_and_read_box(dialog, 105, "Penalty Warning");
        open_after_penalty = IsWindow(dialog) != FALSE;
        SetDlgItemTextA(dialog, 103, "55");
        SetDlgItemTextA(dialog, 112, "60");
        SetDlgItemTextA(dialog, 116, "0.5");
        rate = press_and_read_box(dialog, 105, "Rate Error");
        open_after_rate = IsWindow(dialog) != FALSE;
        SetDlgItemTextA(dialog, 116, "5");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(105, BN_CLICKED), 0);
    });
    int slot = g_event_count;
    INT_PTR result = open_engine_dialog_for_test("rule", GetModuleHandleA(nullptr));
    driver.join();
    g_quiet = 0;
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(single);
    EXPECT_TRUE(annuity);
    EXPECT_NE(penalty.find("To avoid a penalty, the End Age should be 5 years greater than the Start Age or 60."),
              std::string::npos)
        << penalty;
    EXPECT_NE(rate.find("The Rate must be greater than 1.0 and less than 20.0"), std::string::npos) << rate;
    EXPECT_TRUE(open_after_penalty);
    EXPECT_TRUE(open_after_rate);
    EXPECT_EQ(g_event_count, slot + 1);
    const EventRecord& e = g_events[slot];
    EXPECT_STREQ(e.name, "Bridge to 60");
    EXPECT_EQ(e.kind, EVENT_TRANSFER);
    EXPECT_EQ(e.special, 72);
    EXPECT_EQ(+e.start_age, 55.0f);
    EXPECT_EQ(+e.end_age, 60.0f);
    EXPECT_EQ(e.from_account, -1) << "no FROM account chosen: none, not the account with id 0";
    EXPECT_EQ(e.account, -1);
}
