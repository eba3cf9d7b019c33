// The RMD dialogs as Windows shows them: bad entries get their messages and the dialog stays open; good ones
// are stored when the dialog closes.
#include "planner/engine/engine_dialogs.h"
#include "tests/win32/engine_dialog_opening.h"
#include "planner/engine/rmd_tables.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

namespace {

HINSTANCE instance() { return GetModuleHandleA(nullptr); }

std::string control_text(HWND dialog, int id) { return window_text(GetDlgItem(dialog, id)); }

void make_accounts() {
    reset_scenario();
    const char* names[] = {"IRA", "Brokerage"};
    int16_t types[] = {ACCOUNT_RETIREMENT_SAVINGS, ACCOUNT_INVESTMENT_SAVINGS};
    for (int row = 0; row < 2; ++row) {
        copy_text(g_accounts[row].name, names[row]);
        g_accounts[row].account_type = types[row];
        g_accounts[row].account_id = static_cast<uint16_t>(7 + row);
        g_accounts[row].slot = static_cast<int16_t>(row);
    }
    g_account_count = 2;
}

}  // namespace

TEST(Win32RmdDialogs, OptionsRefuseABadPenaltyRateAndStayOpen) {
    make_accounts();
    g_accounts_tail.rmd_withdrawal_method = 1;
    g_rmd_penalty_rate = 50.0f;
    bool still_open = false, proportional = false;
    std::string seen, rate;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Required Minimum Distribution Options");
        if (!dialog) return;
        proportional = IsDlgButtonChecked(dialog, 10) == BST_CHECKED;
        rate = control_text(dialog, 15);
        SetDlgItemTextA(dialog, 15, "150");
        seen = press_and_read_box(dialog, IDOK, "RATE ERROR");
        still_open = IsWindow(dialog) && IsWindowVisible(dialog);
        PostMessageA(GetDlgItem(dialog, 13), BM_CLICK, 0, 0);   // access order: the others are cleared
        Sleep(200);
        SetDlgItemTextA(dialog, 15, "25");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    open_engine_dialog_for_test("mrw", instance());
    driver.join();
    EXPECT_TRUE(proportional);
    EXPECT_EQ(rate, "50.00 ");
    EXPECT_NE(seen.find("This rate must be greater than 0.00 and less than 100.00"), std::string::npos) << seen;
    EXPECT_TRUE(still_open);
    EXPECT_EQ(g_accounts_tail.rmd_withdrawal_method, 3);
    EXPECT_EQ(g_rmd_penalty_rate, 25.0f);
    EXPECT_EQ(g_rmd_events_stale, 1);
    EXPECT_EQ(g_option_dialog_open, 0);
}

TEST(Win32RmdDialogs, TableRefusesBadEntriesThenStoresTheTemplateValues) {
    make_accounts();
    for (RmdTable& t : g_rmd_tables) t = RmdTable{};
    set_default_rmd_tables();
    g_rmd_table_being_edited = 1;
    std::string no_account, bad_age, bad_basis, first_value, age_label;
    bool open_after_age = false, open_after_basis = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Life Expectancy Values From IRS Tables");
        if (!dialog) return;
        first_value = control_text(dialog, 70);
        age_label = control_text(dialog, 129);
        no_account = press_and_read_box(dialog, IDOK, "RMD Problem");

        HWND combo = GetDlgItem(dialog, 16);
        SendMessageA(combo, CB_SETCURSEL, 1, 0);   // Brokerage
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(16, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        SetDlgItemTextA(dialog, 4, "0");
        bad_age = press_and_read_box(dialog, IDOK, "AGE ERROR");
        open_after_age = IsWindow(dialog) != FALSE;

        SetDlgItemTextA(dialog, 4, "70");
        SetDlgItemTextA(dialog, 131, "-1");
        bad_basis = press_and_read_box(dialog, IDOK, "Basis Amount Value Error");
        open_after_basis = IsWindow(dialog) != FALSE;

        SetDlgItemTextA(dialog, 131, "2500");
        SetDlgItemTextA(dialog, 72, "Skip");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    INT_PTR result = open_engine_dialog_for_test("mrdtable", instance());
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(first_value, "27.4") << "a new table shows the template's divisors";
    EXPECT_EQ(age_label, "99");
    EXPECT_NE(no_account.find("You have not selected a \"Deposit distribution to account:\""), std::string::npos)
        << no_account;
    EXPECT_NE(bad_age.find("The age must be greater than 0 and less than 121"), std::string::npos) << bad_age;
    EXPECT_NE(bad_basis.find("Illegal value for Basis Amount"), std::string::npos) << bad_basis;
    EXPECT_TRUE(open_after_age);
    EXPECT_TRUE(open_after_basis);

    const RmdTable& t = g_rmd_tables[0];
    EXPECT_EQ(t.deposit_account_id, 8);
    EXPECT_EQ(+t.start_age, 70);
    EXPECT_EQ(t.basis, 2500.0f);
    EXPECT_EQ(t.run_basis, 2500.0f);
    EXPECT_STREQ(t.description, "IRA 1");
    for (int i = 0; i < RMD_AGE_COUNT; ++i) {
        if (i == 2) continue;
        EXPECT_FLOAT_EQ(t.values[i], static_cast<float>(std::atof(RMD_DEFAULT_VALUE_TEXTS[i]))) << "age " << 70 + i;
    }
    EXPECT_EQ(t.values[2], RMD_NO_DISTRIBUTION);
}
