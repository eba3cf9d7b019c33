// The account dialogs as Windows shows them: refused entries keep them open, OK stores, Cancel leaves the
// tables as they were.
#include "planner/calculators/analysis_calculators.h"
#include "planner/editors/account_dialogs.h"
#include "planner/editors/account_reports.h"
#include "planner/editors/accounts_form.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/account_picker_state.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/pane_pixels.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

INT_PTR open_account_dialog_for_test(const char* name) {
    register_account_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
    return open_dialog(name, g_hinstance, nullptr);
}

void one_account() {
    reset_scenario();
    copy_text(g_accounts[0].name, "Savings");
    g_accounts[0].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[0].account_id = 100;
    g_accounts[0].initial_amount = 500.0f;
    g_accounts[0].slot = 20;
    g_account_count = 1;
    g_accounts_tail.next_account_id = 100;
}

}  // namespace

TEST(Win32AccountDialogs, AccountInformationRefusesAShortNameAndAddsOnOk) {
    one_account();
    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    std::string refusal, amount_refusal;
    bool open_after = false, type_preselected = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Account Information");
        if (!dialog) return;
        type_preselected = SendDlgItemMessageA(dialog, 112, CB_GETCURSEL, 0, 0) == ACCOUNT_INVESTMENT_SAVINGS;
        SetDlgItemTextA(dialog, 104, "Ab");
        SetDlgItemTextA(dialog, 105, "1000");
        SetDlgItemTextA(dialog, 106, "5");
        refusal = press_and_read_box(dialog, 101, "Account Name Error");
        open_after = IsWindow(dialog) != FALSE;
        SetDlgItemTextA(dialog, 104, "Brokerage");
        SetDlgItemTextA(dialog, 105, "12x5");
        amount_refusal = press_and_read_box(dialog, 101, "AMOUNT ERROR");
        SetDlgItemTextA(dialog, 105, "1000");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
    });
    INT_PTR result = open_account_dialog_for_test("accountinfo");
    driver.join();
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(type_preselected);
    EXPECT_NE(refusal.find("An account name must have at least 3 characters."), std::string::npos) << refusal;
    EXPECT_NE(amount_refusal.find("This amount must be greater than"), std::string::npos) << amount_refusal;
    EXPECT_TRUE(open_after);
    ASSERT_EQ(g_account_count, 2);
    EXPECT_STREQ(g_accounts[1].name, "Brokerage");
    EXPECT_EQ(static_cast<float>(g_accounts[1].initial_amount), 1000.0f);
    EXPECT_EQ(static_cast<float>(g_accounts[1].initial_rate), 5.0f);
    EXPECT_EQ(g_accounts[1].account_id, 101);
    EXPECT_NE(g_accounts[1].slot, 20);
    EXPECT_EQ(g_accountinfo_open, 0);
}

TEST(Win32AccountDialogs, AccountInformationCancelKeepsTheAccount) {
    one_account();
    g_account_edit_mode = ACCOUNT_EDIT_EXISTING;
    g_selected_account_row = 0;
    g_selected_account_type = ACCOUNT_INVESTMENT_SAVINGS;
    std::string name_shown;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Account Information");
        if (!dialog) return;
        char text[64] = "";
        GetDlgItemTextA(dialog, 104, text, sizeof text);
        name_shown = text;
        SendDlgItemMessageA(dialog, 112, CB_SETCURSEL, ACCOUNT_ASSET, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(112, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, 112)));
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), 0);
    });
    open_account_dialog_for_test("accountinfo");
    driver.join();
    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    EXPECT_EQ(name_shown, "Savings");
    EXPECT_EQ(g_accounts[0].account_type, ACCOUNT_INVESTMENT_SAVINGS) << "Cancel undoes the type change";
    EXPECT_EQ(g_account_count, 1);
}

TEST(Win32AccountDialogs, DividendAndRateComponents) {
    one_account();
    g_account_edit_row = 0;
    g_account_dividend_deposit_id[20] = -1;  // none chosen yet
    std::string percent_refusal;
    std::thread div_driver([&] {
        HWND dialog = wait_for_window("Dividend Information");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 4, "2.5");
        SetDlgItemTextA(dialog, 5, "120");
        percent_refusal = press_and_read_box(dialog, 1, "PERCENT ERROR");
        SetDlgItemTextA(dialog, 5, "40");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), 0);
    });
    open_account_dialog_for_test("div");
    div_driver.join();
    EXPECT_FALSE(percent_refusal.empty());
    EXPECT_EQ(g_account_dividend_rate[20], 2.5f);
    EXPECT_EQ(g_account_dividend_taxable[20], 40.0f);
    EXPECT_EQ(g_account_dividend_deposit_id[20], 100) << "the edited account is preselected";

    std::string sum_refusal;
    std::thread components_driver([&] {
        HWND dialog = wait_for_window("Optional Rate Components");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 14, "1.0");
        SetDlgItemTextA(dialog, 10, "2.0");
        SetDlgItemTextA(dialog, 11, "3.5");
        SetDlgItemTextA(dialog, 16, "60");
        SetDlgItemTextA(dialog, 17, "50");
        sum_refusal = press_and_read_box(dialog, 1, "Capital Gains Taxation Percentages Warning");
        SetDlgItemTextA(dialog, 16, "29.9");
        SetDlgItemTextA(dialog, 17, "70.1");
        CheckDlgButton(dialog, 12, BST_CHECKED);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), 0);
    });
    open_account_dialog_for_test("roptions");
    components_driver.join();
    EXPECT_NE(sum_refusal.find("cannot be greater than 100.0%"), std::string::npos) << sum_refusal;
    EXPECT_EQ(g_account_gain_tax_share[20], 2990);
    EXPECT_EQ(g_account_basis_tax_share[20], 7010);
    EXPECT_EQ(g_account_rate_components_on[20], 1);
    EXPECT_FLOAT_EQ(g_account_interest_rate[20], 3.5f);
}

TEST(Win32AccountDialogs, PickersAnswerWhatWasChosen) {
    one_account();
    struct Case {
        const char* name;
        const char* title;
        int mode;
        int entry_id;
        const char* text;  // typed into the entry, or null to choose entry 3 of the combo
    } cases[] = {
        {"evalue", "Enter a Value", 3, 200, "4.5"},
        {"elist", "Choose from a List", 5, 200, nullptr},
        {"accrateinc", "Enter Effective Rate Increment", 0, 101, "0.5"},
    };
    for (const Case& c : cases) {
        g_picker_value = c.mode;
        std::thread driver([&] {
            HWND dialog = wait_for_window(c.title);
            if (!dialog) return;
            if (c.text) {
                SetDlgItemTextA(dialog, c.entry_id, c.text);
            } else {
                SendDlgItemMessageA(dialog, c.entry_id, CB_SETCURSEL, 3, 0);
            }
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), 0);
        });
        EXPECT_EQ(open_account_dialog_for_test(c.name), 1) << c.name;
        driver.join();
        if (c.mode == 3) {
            EXPECT_EQ(g_picker_rate, 4.5f) << "the value picker's rate";
        } else if (c.mode == 5) {
            EXPECT_EQ(g_picker_value, ACCOUNT_RETIREMENT_SAVINGS) << "the list picker's type";
        }
    }
    EXPECT_EQ(g_picker_rate, 0.5f) << "the rate increment";
    EXPECT_EQ(g_scenario_options.incremental_rate_step, 0.5f);
}

namespace {

std::string control_text(HWND dialog, int id) {
    char text[64] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// Over the dialog: presses its effective-rate button, computes 12 % compounded monthly and uses the result.
// Returns whether the calculator could copy (its button 18 enabled).
bool use_monthly_twelve_percent(HWND dialog, int button) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    HWND effective = wait_for_window("Calculate Effective Yearly Rate");
    if (!effective) return false;
    const bool can_copy = IsWindowEnabled(GetDlgItem(effective, EFFECTIVE_USE_BUTTON)) != FALSE;
    SetDlgItemTextA(effective, 10, "12");
    CheckDlgButton(effective, 12, BST_CHECKED);
    SendMessageA(effective, WM_COMMAND, MAKEWPARAM(EFFECTIVE_USE_BUTTON, BN_CLICKED), 0);
    PostMessageA(effective, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    for (int i = 0; i < 50 && IsWindow(effective); ++i) Sleep(100);
    return can_copy;
}

}  // namespace

TEST(Win32AccountDialogs, EffectiveRateButtonsWriteIntoTheAccountDialogs) {
    register_analysis_calculator_dialogs();
    one_account();
    g_account_edit_mode = ACCOUNT_EDIT_EXISTING;
    g_selected_account_row = 0;
    g_selected_account_type = ACCOUNT_INVESTMENT_SAVINGS;
    bool copied_into_info = false;
    std::string info_rate;
    std::size_t info_colours = 0, rate_colours = 0;
    std::thread info_driver([&] {
        HWND dialog = wait_for_window("Account Information");
        if (!dialog) return;
        copied_into_info = use_monthly_twelve_percent(dialog, 113);
        info_rate = control_text(dialog, 106);
        info_colours = save_window_picture(dialog, "accountinfo.bmp");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
    });
    open_account_dialog_for_test("accountinfo");
    info_driver.join();
    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    EXPECT_TRUE(copied_into_info);
    EXPECT_EQ(info_rate, "12.6825 ");
    EXPECT_FLOAT_EQ(g_accounts[0].initial_rate, 12.6825f);
    EXPECT_GT(info_colours, 2u) << "build/screenshots/accountinfo.bmp looks blank";

    g_selected_account_row = 0;
    g_accounts[0].rate = 3.0f;
    bool copied_into_rate = false;
    std::string name_shown, rate_shown, refusal;
    bool open_after_refusal = false;
    std::thread rate_driver([&] {
        HWND dialog = wait_for_window("Account Rate");
        if (!dialog) return;
        name_shown = control_text(dialog, 104);
        rate_shown = control_text(dialog, 3);
        SetDlgItemTextA(dialog, 3, "250");
        refusal = press_and_read_box(dialog, 101, "RATE ERROR");
        open_after_refusal = IsWindow(dialog) != FALSE;
        copied_into_rate = use_monthly_twelve_percent(dialog, 113);
        rate_colours = save_window_picture(dialog, "account_rate.bmp");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), 0);
    });
    EXPECT_EQ(open_account_dialog_for_test("account"), 1);
    rate_driver.join();
    EXPECT_EQ(name_shown, "Savings");
    EXPECT_EQ(rate_shown, "3.000   ");
    EXPECT_NE(refusal.find("This amount must be greater than"), std::string::npos) << refusal;
    EXPECT_TRUE(open_after_refusal);
    EXPECT_TRUE(copied_into_rate);
    EXPECT_FLOAT_EQ(g_accounts[0].rate, 12.6825f);
    EXPECT_EQ(g_account_rate_dialog_open, 0);
    EXPECT_GT(rate_colours, 2u) << "build/screenshots/account_rate.bmp looks blank";
}

TEST(Win32AccountDialogs, ReportChooserAnswersTheButtonPressed) {
    register_account_dialogs();
    g_add_event_open = 0;
    std::string seen;
    std::thread driver = press_when_shown("Selected Account Reports", "Gain/Taxes Report", &seen);
    show_popmenu_dialog(GetModuleHandleA(nullptr), nullptr);
    driver.join();
    EXPECT_NE(seen.find("Print Detail Accounts Report"), std::string::npos) << seen;
    EXPECT_EQ(g_account_report_choice, ACCOUNT_REPORT_GAINS_TAXES);
    EXPECT_EQ(g_add_event_open, 0);
}

TEST(Win32AccountDialogs, ModalAccountsFormListsTheAccountsAndClosesByItsCloseBox) {
    register_account_dialogs();
    one_account();
    copy_text(g_accounts[1].name, "Brokerage");
    g_accounts[1].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[1].account_id = 101;
    g_accounts[1].slot = 21;
    g_account_count = 2;
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    copy_text(g_data_folder, temp);
    int rows = -1;
    std::size_t colours = 0;
    bool popup = false, captioned = false;
    std::thread driver([&] {
        HWND form = wait_for_window("Accounts");
        if (!form) return;
        const LONG style = GetWindowLongA(form, GWL_STYLE);
        popup = (style & WS_CHILD) == 0;
        captioned = (style & WS_CAPTION) == WS_CAPTION;
        HWND list = FindWindowExA(form, nullptr, WC_LISTVIEWA, nullptr);
        if (list) rows = ListView_GetItemCount(list);
        colours = save_window_picture(form, "accounts_form.bmp");
        PostMessageA(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    const std::intptr_t result = show_oeditaccounts_dialog(GetModuleHandleA(nullptr), nullptr);
    driver.join();
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(popup);
    EXPECT_TRUE(captioned);
    EXPECT_EQ(rows, 2);
    EXPECT_GT(colours, 2u) << "build/screenshots/accounts_form.bmp looks blank";
}

namespace {

// Whether window a lies above window b in the z-order of the top-level windows.
bool lies_above(HWND a, HWND b) {
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == a) return true;
        if (w == b) return false;
    }
    return false;
}

}  // namespace

// A tool dialog open beside Account Information (here a stand-in window under the Initial Values flag) comes
// forward when Account Information paints, though Account Information was shown after it.
TEST(Win32AccountDialogs, AccountInformationBringsOpenDialogsForwardWhenItPaints) {
    one_account();
    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    HWND beside = CreateWindowExA(0, "STATIC", "Beside", WS_POPUP | WS_VISIBLE | WS_CAPTION, 10, 10, 200, 120,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(beside, nullptr);
    g_initial_dialog_open = 1;
    g_initial_dialog_window = beside;
    bool above_after_paint = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Account Information");
        if (!dialog) return;
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        Sleep(300);
        above_after_paint = lies_above(beside, dialog);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), 0);
    });
    open_account_dialog_for_test("accountinfo");
    driver.join();
    g_initial_dialog_open = 0;
    g_initial_dialog_window = nullptr;
    DestroyWindow(beside);
    EXPECT_TRUE(above_after_paint);
}
