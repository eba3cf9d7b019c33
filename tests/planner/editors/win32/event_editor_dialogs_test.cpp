// The Withdrawal, Deposit, Transfer and Fundamentals editors as Windows shows them: refused entries keep them
// open, OK stores the event, Cancel leaves the count alone.
#include "planner/editors/editor_dialogs.h"
#include "planner/model/event_editor_state.h"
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

namespace {

void start_editor_test() {
    reset_scenario();
    g_scenario_settings.start_age = 50.0f;
    g_scenario_settings.end_age = 90.0f;
    copy_text(g_accounts[0].name, "Checking");
    g_accounts[0].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[0].account_id = 1;
    copy_text(g_accounts[1].name, "IRA");
    g_accounts[1].account_type = ACCOUNT_RETIREMENT_SAVINGS;
    g_accounts[1].account_id = 2;
    g_account_count = 2;
    g_editing_existing_event = 0;
    g_dialog_cancelled = 0;
    register_editor_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
}

}  // namespace

TEST(Win32EventEditors, WithdrawalRefusesAZeroAmountThenStoresTheMonthlyAmount) {
    start_editor_test();
    std::string zero;
    bool open_after_zero = false, growth_greyed = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Withdrawal");
        if (!dialog) return;
        growth_greyed = IsWindowEnabled(GetDlgItem(dialog, 691)) == FALSE;
        SetDlgItemTextA(dialog, 101, "Living costs");
        SetDlgItemTextA(dialog, 103, "65");
        SetDlgItemTextA(dialog, 104, "90");
        SetDlgItemTextA(dialog, 102, "0");
        SetDlgItemTextA(dialog, 110, "0");
        zero = press_and_read_box(dialog, 105, "Withdrawal Amount Error!");
        open_after_zero = IsWindow(dialog) != FALSE;
        SetDlgItemTextA(dialog, 102, "250");
        CheckDlgButton(dialog, 444, BST_CHECKED);
        SendDlgItemMessageA(dialog, 113, CB_SETCURSEL, 2, 0);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(105, BN_CLICKED), 0);
    });
    INT_PTR result = open_dialog("withdrawal", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(growth_greyed);
    EXPECT_NE(zero.find("You have not included a withdrawal amount for this event."), std::string::npos) << zero;
    EXPECT_TRUE(open_after_zero);
    ASSERT_EQ(g_event_count, 1);
    const EventRecord& e = g_events[0];
    EXPECT_STREQ(e.name, "Living costs");
    EXPECT_EQ(e.kind, EVENT_WITHDRAWAL);
    EXPECT_EQ(+e.amount, 3000.0f);
    EXPECT_EQ(e.equity_account, 1);
    EXPECT_EQ(e.account, 2);
    EXPECT_EQ(e.term_years, ACCOUNT_CHOSEN_MARK);
    EXPECT_EQ(g_withdrawal_dialog_open, 0);
}

// The Withdrawal editor's percent option: ticking it greys the amount and opens the percent; without an account
// OK is refused with the dialog open; with one, OK stores the percent of a withdrawal of no amount.
TEST(Win32EventEditors, WithdrawalPercentOptionNeedsAnAccountAndStoresAYearlyPercent) {
    start_editor_test();
    std::string refusal;
    bool amount_greyed = false, percent_open = false, open_after = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Withdrawal");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 101, "Skim");
        SetDlgItemTextA(dialog, 103, "62");
        SetDlgItemTextA(dialog, 104, "85");
        SendDlgItemMessageA(dialog, 106, BM_CLICK, 0, 0);
        amount_greyed = IsWindowEnabled(GetDlgItem(dialog, 102)) == FALSE;
        percent_open = IsWindowEnabled(GetDlgItem(dialog, 111)) != FALSE;
        SetDlgItemTextA(dialog, 111, "6");
        refusal = press_and_read_box(dialog, 105, "Withdrawal Percentage Error!");
        open_after = IsWindow(dialog) != FALSE;
        SendDlgItemMessageA(dialog, 113, CB_SETCURSEL, 2, 0);
        CheckDlgButton(dialog, 114, BST_CHECKED);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(105, BN_CLICKED), 0);
    });
    INT_PTR result = open_dialog("withdrawal", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(amount_greyed);
    EXPECT_TRUE(percent_open);
    EXPECT_NE(refusal.find("You must select a Withdrawal Account with the Withdraw Percentage Option"), std::string::npos)
        << refusal;
    EXPECT_TRUE(open_after);
    ASSERT_EQ(g_event_count, 1);
    EXPECT_EQ(g_event_extensions[0].percent_option, 1);
    EXPECT_FLOAT_EQ(g_event_extensions[0].percent, 6.0f);
    EXPECT_EQ(g_event_extensions[0].percent_flag, 1);
    EXPECT_FLOAT_EQ(g_events[0].amount, 0.0f);
    EXPECT_EQ(+g_events[0].account, 2);
}

TEST(Win32EventEditors, DepositRefusesAMissingAccountAndCancelAddsNothing) {
    start_editor_test();
    std::string missing;
    bool open_after = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Deposit");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 101, "Salary");
        SetDlgItemTextA(dialog, 102, "40");
        SetDlgItemTextA(dialog, 103, "65");
        SetDlgItemTextA(dialog, 104, "5000");
        SetDlgItemTextA(dialog, 114, "0");
        missing = press_and_read_box(dialog, 113, "Deposit To Error");
        open_after = IsWindow(dialog) != FALSE;
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), 0);
    });
    INT_PTR result = open_dialog("income", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_NE(missing.find("You must enter a Deposit To account"), std::string::npos) << missing;
    EXPECT_TRUE(open_after);
    EXPECT_EQ(g_event_count, 0);
    EXPECT_EQ(g_dialog_cancelled, 1);
    EXPECT_EQ(g_income_dialog_open, 0);
}

TEST(Win32EventEditors, DepositOkStoresATaxedDeposit) {
    start_editor_test();
    std::thread driver([&] {
        HWND dialog = wait_for_window("Deposit");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 101, "Bonus");
        SetDlgItemTextA(dialog, 102, "45");
        SetDlgItemTextA(dialog, 103, "60");
        SetDlgItemTextA(dialog, 104, "1000");
        SetDlgItemTextA(dialog, 114, "2");
        SendDlgItemMessageA(dialog, 105, CB_SETCURSEL, 0, 0);
        CheckDlgButton(dialog, 115, BST_CHECKED);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(115, BN_CLICKED), 0);
        SetDlgItemTextA(dialog, 106, "40");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(113, BN_CLICKED), 0);
    });
    INT_PTR result = open_dialog("income", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(g_event_count, 1);
    const EventRecord& e = g_events[0];
    EXPECT_EQ(e.kind, EVENT_DEPOSIT);
    EXPECT_EQ(e.account, 1);
    EXPECT_EQ(e.from_account, 1);
    EXPECT_EQ(+e.monthly_payment, 40.0f);
    EXPECT_EQ(+e.rate_or_age, 2.0f);
}

TEST(Win32EventEditors, FundamentalsRefuseAnInflationOutOfRangeThenStoreTheRates) {
    start_editor_test();
    g_scenario_settings.tax_rate = 25.0f;
    std::string refused, shown_tax;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Fundamentals");
        if (!dialog) return;
        shown_tax = window_text(GetDlgItem(dialog, 121));
        SetDlgItemTextA(dialog, 120, "Retired rates");
        SetDlgItemTextA(dialog, 119, "67");
        SetDlgItemTextA(dialog, 121, "18");
        SetDlgItemTextA(dialog, 122, "2000");
        refused = press_and_read_box(dialog, 114, "INFLATION RATE ERROR");
        SetDlgItemTextA(dialog, 122, "2.5");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(114, BN_CLICKED), 0);
    });
    INT_PTR result = open_dialog("fundamentals", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown_tax, "25.000 ");
    EXPECT_NE(refused.find("The inflation rate must be between -1000.0% and 1000.0%."), std::string::npos) << refused;
    ASSERT_EQ(g_event_count, 1);
    EXPECT_EQ(g_events[0].kind, EVENT_FUNDAMENTALS);
    EXPECT_EQ(+g_events[0].amount, 18.0f);
    EXPECT_EQ(+g_events[0].down_payment, 2.5f);
    EXPECT_EQ(+g_events[0].end_age, 67.0f);
}

// The Transfer editor: a non-deductible contribution to a savings account is refused and the dialog stays
// open; OK stores the transfer to the retirement account.
TEST(Win32EventEditors, TransferRefusesANonDeductibleContributionToSavingsThenStores) {
    start_editor_test();

    std::string refusal;
    bool open_after = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Transfer");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 107, "Contribution");
        SetDlgItemTextA(dialog, 102, "55");
        SetDlgItemTextA(dialog, 103, "65.5");
        SetDlgItemTextA(dialog, 101, "2000");
        SetDlgItemTextA(dialog, 122, "0");
        SendDlgItemMessageA(dialog, 108, CB_SETCURSEL, 0, 0);
        SendDlgItemMessageA(dialog, 109, CB_SETCURSEL, 0, 0);
        CheckDlgButton(dialog, 111, BST_CHECKED);
        refusal = press_and_read_box(dialog, 104, "Non-deductible Contribution Error");
        open_after = IsWindow(dialog) != FALSE;
        SendDlgItemMessageA(dialog, 109, CB_SETCURSEL, 1, 0);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(104, BN_CLICKED), 0);
    });
    INT_PTR result = open_dialog("transfer", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_NE(refusal.find("You must select an account of Retirement type"), std::string::npos) << refusal;
    EXPECT_TRUE(open_after);
    ASSERT_EQ(g_event_count, 1);
    const EventRecord& e = g_events[0];
    EXPECT_EQ(+e.kind, EVENT_TRANSFER);
    EXPECT_EQ(+e.from_account, 1);
    EXPECT_EQ(+e.account, 2);
    EXPECT_EQ(+e.term_years, 1);
    EXPECT_FLOAT_EQ(e.end_age, 65.5f);
    EXPECT_EQ(g_transfer_dialog_open, 0);
}

// The Transfer editor's percent option: ticking it greys the amount and opens the percent; a percent of 0 is
// refused with the dialog open, and OK stores the percent option with its flag.
TEST(Win32EventEditors, TransferPercentOptionStoresAYearlyPercent) {
    start_editor_test();

    std::string refusal;
    bool amount_greyed = false, percent_open = false, open_after = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Transfer");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 107, "Skim");
        SetDlgItemTextA(dialog, 102, "55");
        SetDlgItemTextA(dialog, 103, "65");
        SendDlgItemMessageA(dialog, 108, CB_SETCURSEL, 0, 0);
        SendDlgItemMessageA(dialog, 109, CB_SETCURSEL, 1, 0);
        SendDlgItemMessageA(dialog, 124, BM_CLICK, 0, 0);
        amount_greyed = IsWindowEnabled(GetDlgItem(dialog, 101)) == FALSE;
        percent_open = IsWindowEnabled(GetDlgItem(dialog, 123)) != FALSE;
        SetDlgItemTextA(dialog, 123, "0");
        refusal = press_and_read_box(dialog, 104, "PERCENT RATE ERROR!");
        open_after = IsWindow(dialog) != FALSE;
        SetDlgItemTextA(dialog, 123, "7.5");
        CheckDlgButton(dialog, 125, BST_CHECKED);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(104, BN_CLICKED), 0);
    });
    INT_PTR result = open_dialog("transfer", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(amount_greyed);
    EXPECT_TRUE(percent_open);
    EXPECT_NE(refusal.find("You have not included a percentage rate for this event."), std::string::npos) << refusal;
    EXPECT_TRUE(open_after);
    ASSERT_EQ(g_event_count, 1);
    EXPECT_EQ(g_event_extensions[0].percent_option, 1);
    EXPECT_FLOAT_EQ(g_event_extensions[0].percent, 7.5f);
    EXPECT_EQ(g_event_extensions[0].percent_flag, 1);
    EXPECT_EQ(+g_events[0].account, 2);
}

// A transfer from the line of credit re-opened as the event list opens it, with the reverse mortgage in a later
// slot: the From combo shows the line of credit and OK without changes keeps it.
TEST(Win32EventEditors, ReopenedTransferFromTheLineOfCreditKeepsIt) {
    start_editor_test();
    EventRecord& t = g_events[0];
    t.kind = EVENT_TRANSFER;
    t.start_age = 60.0f;
    t.end_age = 70.0f;
    t.amount = 2000.0f;
    t.from_account = LINE_OF_CREDIT_KEY;
    t.account = 1;
    copy_text(t.name, "Draw");
    EventRecord& line = g_events[1];
    line.kind = EVENT_LOAN;
    line.subtype = LOAN_REVERSE_MORTGAGE;
    line.monthly_payment = 300.0f;
    copy_text(line.name, "Reverse");
    g_editing_existing_event = 1;
    g_saved_event_count = 2;
    g_event_count = 0;
    std::string from;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Transfer");
        if (!dialog) return;
        char text[64] = "";
        GetDlgItemTextA(dialog, 108, text, sizeof text);
        from = text;
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(104, BN_CLICKED), 0);
    });
    INT_PTR result = open_dialog("transfer", g_hinstance, nullptr);
    driver.join();
    g_event_count = g_saved_event_count;
    g_editing_existing_event = 0;
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(from, "Rev. Mortgage Line of Credit");
    EXPECT_EQ(+g_events[0].from_account, LINE_OF_CREDIT_KEY);
    EXPECT_EQ(g_event_count, 2);
}
