// Initial Values and its tax-account chooser as Windows shows them: a refused range keeps the dialog open, the
// chooser hides it while up, OK stores.
#include "planner/editors/editor_dialogs.h"
#include "planner/model/command_state.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

TEST(Win32InitialValues, RefusesAnAgeRangeThenStoresAndTheChooserPicksTheTaxAccount) {
    reset_scenario();
    g_scenario_settings.start_age = 55.0f;
    g_scenario_settings.end_age = 90.0f;
    g_scenario_settings.birth_month = 1;
    g_scenario_settings.birth_day = 15;
    g_scenario_options.birth_year = 1970;
    g_scenario_options.tax_withdrawal_account = -1;
    copy_text(g_accounts[0].name, "Checking");
    g_accounts[0].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[0].account_id = 4;
    g_account_count = 1;
    g_dialog_cancelled = 0;
    register_editor_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);

    std::string refusal, start_shown;
    bool hidden_while_chooser = false, open_after = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Initial Values");
        if (!dialog) return;
        char text[32] = "";
        GetDlgItemTextA(dialog, 101, text, sizeof text);
        start_shown = text;
        SetDlgItemTextA(dialog, 101, "20");
        SetDlgItemTextA(dialog, 113, "120");
        refusal = press_and_read_box(dialog, 110, "Age Range Error!");
        open_after = IsWindow(dialog) != FALSE;
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(899, BN_CLICKED), 0);
        HWND chooser = wait_for_window("Select Tax Withdrawal Account");
        if (!chooser) return;
        hidden_while_chooser = IsWindowVisible(dialog) == FALSE;
        SendDlgItemMessageA(chooser, 101, CB_SETCURSEL, 1, 0);
        PostMessageA(chooser, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        for (int waited = 0; waited < 5000 && !IsWindowVisible(dialog); waited += 50) Sleep(50);
        SetDlgItemTextA(dialog, 113, "95");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(110, BN_CLICKED), 0);
    });
    INT_PTR result = open_dialog("initial", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(start_shown, "55.000");
    EXPECT_NE(refusal.find("The age range must be less than 99 years!"), std::string::npos) << refusal;
    EXPECT_TRUE(open_after);
    EXPECT_TRUE(hidden_while_chooser);
    EXPECT_EQ(+g_scenario_options.tax_withdrawal_account, 4);
    EXPECT_FLOAT_EQ(g_scenario_settings.start_age, 20.0f);
    EXPECT_FLOAT_EQ(g_scenario_settings.end_age, 95.0f);
    EXPECT_EQ(g_initial_dialog_open, 0);
    EXPECT_EQ(g_withacc_open, 0);
}
