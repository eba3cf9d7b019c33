// The borrowing event editors and the scenario-group dialogs as Windows shows them: refused entries keep them
// open with their box, a nested dialog's Cancel leaves the editor's OK counting, and a HELOC without its
// mortgage opens and closes leaving nothing marked open.
#include "planner/editors/budget_edit.h"
#include "planner/editors/credit_event_edit.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/list_dialogs.h"
#include "planner/editors/loan_editor_dialogs.h"
#include "planner/model/command_state.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include "platform/win32/control_text.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

void start_loan_editor_test() {
    reset_scenario();
    g_scenario_settings.start_age = 50.0f;
    g_scenario_settings.end_age = 90.0f;
    copy_text(g_accounts[0].name, "Checking");
    g_accounts[0].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[0].account_id = 1;
    copy_text(g_accounts[1].name, "Boat");
    g_accounts[1].account_type = ACCOUNT_ASSET;
    g_accounts[1].account_id = 2;
    g_account_count = 2;
    g_editing_existing_event = 0;
    g_dialog_cancelled = 0;
    g_credit_card_calculator_mode = 0;
    register_loan_editor_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
}

std::string item_text(HWND dialog, int id) {
    char text[128] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void press(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// The scenario's one event, the mortgage "Home" (60 to 80, sold at 85), is the mortgage a new line asks for.
void ask_from_home_mortgage() {
    g_events[0].kind = EVENT_MORTGAGE;
    g_events[0].start_age = 60.0f;
    g_events[0].end_age = 80.0f;
    g_events[0].rate_or_age = 85.0f;
    copy_text(g_events[0].name, "Home");
    g_event_count = 1;
    g_mortgage_slot = 0;
}

// Opens a stored event's editor with `show`, reads control `id` once the window titled `title` is up, then
// presses `button`; returns the dialog's result, with the text read in `shown`.
INT_PTR read_stored_event_editor(std::intptr_t (*show)(void*, WindowHandle), const char* title, int id, int button,
                                 std::string* shown) {
    g_event_count = 0;
    g_editing_existing_event = 1;
    std::thread driver([&] {
        HWND dialog = wait_for_window(title);
        if (!dialog) return;
        *shown = item_text(dialog, id);
        press(dialog, button);
    });
    INT_PTR result = show(g_hinstance, nullptr);
    driver.join();
    return result;
}

// A HELOC from 62 to 72 of 100,000 at 5 %, deposited to the first account, with the draw period given.
void type_heloc_entries(HWND dialog, const char* draw_years) {
    const struct {
        int id;
        const char* text;
    } entries[] = {{101, "HELOC"}, {102, "62"}, {103, "72"}, {105, "5"},      {104, "100000"}, {120, "0"},
                   {115, "1"},     {114, "0"},  {116, "0"},  {106, draw_years}, {117, "10"}};
    for (const auto& e : entries) SetDlgItemTextA(dialog, e.id, e.text);
    SendDlgItemMessageA(dialog, 112, CB_SETCURSEL, 0, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(112, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, 112)));
}

}  // namespace

TEST(Win32LoanEditors, MortgageRefusesHalfAYearThenStoresTheMortgage) {
    start_loan_editor_test();
    std::string years_box, payment;
    bool open_after = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Mortgage");
        if (!dialog) return;
        const struct {
            int id;
            const char* text;
        } entries[] = {{101, "Home"}, {102, "55"}, {103, "85"}, {104, "10000"}, {105, "0"},  {106, "6"},
                       {107, "0.5"},  {113, "2"},  {114, "80"}, {125, "6"},     {116, "0"},  {117, "0"}, {122, "0"}};
        for (const auto& e : entries) SetDlgItemTextA(dialog, e.id, e.text);
        years_box = press_and_read_box(dialog, 109, "NO OF YEARS ERROR");
        open_after = IsWindow(dialog) != FALSE;
        SetDlgItemTextA(dialog, 107, "12.5");
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(112, BN_CLICKED), 0);
        payment = item_text(dialog, 108);
        press(dialog, 109);
    });
    INT_PTR result = open_dialog("mortgage", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_NE(years_box.find("The number of years must be between 1 and 100."), std::string::npos) << years_box;
    EXPECT_TRUE(open_after);
    EXPECT_EQ(payment, "$94.92");
    ASSERT_EQ(g_event_count, 1);
    EXPECT_EQ(g_events[0].kind, EVENT_MORTGAGE);
    EXPECT_EQ(g_events[0].term_years, 12);
    EXPECT_EQ(g_mortgage_dialog_open, 0);
}

// A stored mortgage's list gets an item through the editor's list button; the editor's Cancel then puts the
// list back as it was.
TEST(Win32LoanEditors, MortgageOpensItsPropertyListAndCancelRestoresTheList) {
    start_loan_editor_test();
    register_list_dialogs();
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    copy_text(g_data_folder, base);
    EventRecord& e = g_events[0];
    e.kind = EVENT_MORTGAGE;
    e.start_age = 60.0f;
    e.end_age = 85.0f;
    e.amount = 200000.0f;
    e.interest_rate = 6.0f;
    e.term_years = 30;
    e.rate_or_age = 80.0f;
    e.equity_account = -1;
    copy_text(e.name, "Home");
    copy_text(g_itemized_lists[0].item_name[0], "Roof");
    g_itemized_lists[0].item_count = 1;
    g_saved_event_count = 1;
    g_event_count = 0;
    g_editing_existing_event = 1;
    int rows = 0;
    std::string title;
    bool list_closed = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Mortgage");
        if (!dialog) return;
        press(dialog, 129);
        HWND list = wait_for_window("Property Income / Expenses");
        if (!list) return;
        title = item_text(list, 999);
        SetDlgItemTextA(list, 12, "Rent");
        SetDlgItemTextA(list, 13, "100");
        SetDlgItemTextA(list, 34, "65");
        SetDlgItemTextA(list, 35, "70");
        SendMessageA(list, WM_COMMAND, MAKEWPARAM(16, BN_CLICKED), 0);
        rows = static_cast<int>(SendDlgItemMessageA(list, ITEM_LIST_VIEW, LVM_GETITEMCOUNT, 0, 0));
        press(list, IDOK);
        for (int waited = 0; waited < 10000 && IsWindow(list); waited += 100) Sleep(100);
        list_closed = !IsWindow(list);
        press(dialog, 2);
    });
    open_dialog("mortgage", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(title, "Home  Income and Expenses");
    EXPECT_EQ(rows, 2) << "the stored item and the one entered";
    EXPECT_TRUE(list_closed);
    EXPECT_EQ(g_itemized_lists[0].item_count, 1);
    EXPECT_STREQ(g_itemized_lists[0].item_name[0], "Roof");
    EXPECT_EQ(g_mortgage_dialog_open, 0);
    EXPECT_EQ(g_itemized_dialog_open, 0);
}

TEST(Win32LoanEditors, TodaysDollarsCancelThenTheLoansOkCountsTheEvent) {
    start_loan_editor_test();
    bool nested_shown = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Loan");
        if (!dialog) return;
        const struct {
            int id;
            const char* text;
        } entries[] = {{101, "Car loan"}, {102, "55"}, {103, "60"}, {104, "20000"}, {119, "0"},
                       {105, "5"},        {106, "5"},  {118, "60"}};
        for (const auto& e : entries) SetDlgItemTextA(dialog, e.id, e.text);
        SendDlgItemMessageA(dialog, 112, CB_SETCURSEL, 0, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(112, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, 112)));
        press(dialog, 123);
        HWND todays = wait_for_window("Today's Dollars");
        nested_shown = todays != nullptr;
        if (todays) SendMessageA(todays, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), 0);
        press(dialog, 107);
    });
    INT_PTR result = open_dialog("loan", g_hinstance, nullptr);
    driver.join();
    EXPECT_TRUE(nested_shown);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(g_event_count, 1);
    EXPECT_EQ(g_dialog_cancelled, 0);
    EXPECT_EQ(g_option_dialog_open, 0);
    EXPECT_EQ(g_loan_dialog_open, 0);
}

TEST(Win32LoanEditors, HelocOpensOnAStoredHelocWithoutItsMortgageAndCancelLeavesNothingOpen) {
    start_loan_editor_test();
    EventRecord& e = g_events[0];
    e.kind = EVENT_LOAN;
    e.subtype = LOAN_HELOC;
    e.start_age = 60.0f;
    e.end_age = 70.0f;
    e.amount = 30000.0f;
    e.assigned_mortgage_id = 42;
    copy_text(e.name, "Kitchen");
    g_saved_event_count = 1;
    g_event_count = 0;
    g_editing_existing_event = 1;
    std::string alert, shown_name;
    std::thread driver([&] {
        std::thread box = press_when_shown("ASSIGNED MORGAGE ALERT", "OK", &alert);
        box.join();
        HWND dialog = wait_for_window("Home Equity Line Of Credit Loan");
        if (!dialog) return;
        shown_name = item_text(dialog, 101);
        press(dialog, 2);
    });
    INT_PTR result = open_dialog("heloc", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_NE(alert.find("This HELOC appears to have no associated mortgage!"), std::string::npos) << alert;
    EXPECT_EQ(shown_name, "Kitchen");
    EXPECT_EQ(g_heloc_dialog_open, 0);
    EXPECT_EQ(g_heloc_dialog_cancelled, 1);
    EXPECT_EQ(raise_open_dialogs(), 0);
}

TEST(Win32LoanEditors, CreditCardCalculatorShowsThePayoff) {
    start_loan_editor_test();
    g_credit_card_calculator_mode = 1;
    std::string months, interest;
    bool account_greyed = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Credit Card Debt");
        if (!dialog) return;
        account_greyed = IsWindowEnabled(GetDlgItem(dialog, 112)) == FALSE;
        SetDlgItemTextA(dialog, 104, "1000");
        SetDlgItemTextA(dialog, 105, "12");
        SetDlgItemTextA(dialog, 110, "100");
        SetDlgItemTextA(dialog, 113, "0");
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(111, BN_CLICKED), 0);
        months = item_text(dialog, 114);
        interest = item_text(dialog, 115);
        press(dialog, 2);
    });
    open_dialog("ccard", g_hinstance, nullptr);
    driver.join();
    g_credit_card_calculator_mode = 0;
    EXPECT_TRUE(account_greyed);
    EXPECT_EQ(months, " 10");
    EXPECT_EQ(interest, "        57.55");
    EXPECT_EQ(g_event_count, 0);
    EXPECT_EQ(g_loan_dialog_open, 0);
}

TEST(Win32LoanEditors, ReverseMortgageRefusedWhenTheScenarioHasOne) {
    start_loan_editor_test();
    g_events[0].kind = EVENT_LOAN;
    g_events[0].subtype = LOAN_REVERSE_MORTGAGE;
    g_event_count = 1;
    std::string limit;
    std::thread driver([&] {
        std::thread box = press_when_shown("REVERSE MORTGAGE LIMITATION", "OK", &limit);
        box.join();
    });
    INT_PTR result = open_dialog("ccard1", g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_NE(limit.find("only one Reverse Mortgage and/or HELOC"), std::string::npos) << limit;
    EXPECT_EQ(g_event_count, 1);
    EXPECT_EQ(g_dialog_cancelled, 1);
    EXPECT_EQ(g_loan_dialog_open, 0);
}

TEST(Win32LoanEditors, ScenarioSelectionAndOrderStoreTheirEntries) {
    start_loan_editor_test();
    g_event_count = 0;
    g_event_extensions[0].in_group[0] = 1;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Scenario Selection");
        if (!dialog) return;
        SendDlgItemMessageA(dialog, 103, BM_CLICK, 0, 0);
        SetDlgItemTextA(dialog, 112, "Move abroad");
        press(dialog, 1);
    });
    EXPECT_EQ(open_dialog("scenno", g_hinstance, nullptr), IDOK);
    driver.join();
    EXPECT_EQ(g_event_extensions[0].in_group[0], 0);
    EXPECT_EQ(g_event_extensions[0].in_group[2], 1);
    EXPECT_STREQ(g_scenario_options.group_names[2], "Move abroad");
    std::thread order([&] {
        HWND dialog = wait_for_window("Scenario Event Order");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 101, "AbCdE");
        press(dialog, 1);
    });
    EXPECT_EQ(open_dialog("scenorder", g_hinstance, nullptr), IDOK);
    order.join();
    EXPECT_STREQ(g_event_extensions[0].sort_id, "abcd");
    EXPECT_EQ(g_picker_dialog_open, 0);
}

TEST(Win32LoanEditors, AnEditorWhoseTemplateCannotBeFoundSaysSoAndLeavesNothingOpen) {
    start_loan_editor_test();
    g_editing_existing_event = 0;
    g_event_count = 0;
    std::string told;
    std::thread driver([&] {
        std::thread box = press_when_shown("Dialog Error", "OK", &told);
        box.join();
    });
    // A module that holds none of the planner's templates.
    INT_PTR result = open_dialog("heloc", GetModuleHandleA("kernel32.dll"), nullptr);
    driver.join();
    EXPECT_EQ(result, 0);
    EXPECT_NE(told.find("The heloc dialog could not be opened."), std::string::npos) << told;
    EXPECT_EQ(g_heloc_dialog_open, 0);
    EXPECT_EQ(raise_open_dialogs(), 0);
}

// The calculator reads an emptied field as 0 and refuses a payoff the float cannot follow with the calculators'
// message, leaving the results as they were.
TEST(Win32LoanEditors, CreditCardCalculatorRefusesAResultTooLargeToShow) {
    start_loan_editor_test();
    g_credit_card_calculator_mode = 1;
    std::string refused, interest, months_after_empty;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Credit Card Debt");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 104, "3e38");
        SetDlgItemTextA(dialog, 105, "12");
        SetDlgItemTextA(dialog, 110, "100");
        SetDlgItemTextA(dialog, 113, "");
        refused = press_and_read_box(dialog, 111, "Calculation Error!");
        interest = item_text(dialog, 115);
        SetDlgItemTextA(dialog, 104, "");
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(111, BN_CLICKED), 0);
        months_after_empty = item_text(dialog, 114);
        press(dialog, 2);
    });
    show_ccard_dialog(g_hinstance, nullptr);
    driver.join();
    g_credit_card_calculator_mode = 0;
    EXPECT_NE(refused.find("The result is too large to show. Please check your entries."), std::string::npos)
        << refused;
    EXPECT_EQ(interest, "0.00       ");
    EXPECT_EQ(months_after_empty, "  1") << "a balance of 0 is paid in its first month";
    EXPECT_EQ(g_loan_dialog_open, 0);
}

// A stored card whose account lacks the chosen mark shows that account and OK keeps it.
TEST(Win32LoanEditors, CreditCardShowsTheAccountOfAStoredCard) {
    start_loan_editor_test();
    EventRecord& e = g_events[0];
    e.kind = EVENT_LOAN;
    e.subtype = LOAN_CREDIT_CARD;
    e.start_age = 60.0f;
    e.end_age = 70.0f;
    e.amount = 1000.0f;
    e.interest_rate = 12.0f;
    e.monthly_payment = 100.0f;
    e.account = 1;
    e.term_years = 0;
    copy_text(e.name, "Visa");
    g_saved_event_count = 1;
    std::string shown;
    INT_PTR result = read_stored_event_editor(show_ccard_dialog, "Credit Card Debt", 112, 107, &shown);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, "Checking");
    EXPECT_EQ(g_events[0].account, 1);
    EXPECT_EQ(g_events[0].term_years, ACCOUNT_CHOSEN_MARK);
}

// A new reverse mortgage opens with empty fields and lists the mortgages as the Scenario pane does: Barn (55)
// before Home (60).
TEST(Win32LoanEditors, NewReverseMortgageOpensEmptyWithTheMortgagesInPaneOrder) {
    start_loan_editor_test();
    const struct {
        const char* name;
        float start;
        int16_t id;
    } mortgages[] = {{"Home", 60.0f, 5}, {"Barn", 55.0f, 7}};
    for (int i = 0; i < 2; ++i) {
        g_events[i].kind = EVENT_MORTGAGE;
        g_events[i].start_age = mortgages[i].start;
        g_events[i].end_age = 80.0f;
        g_events[i].event_id = mortgages[i].id;
        copy_text(g_events[i].name, mortgages[i].name);
    }
    g_event_count = 2;
    std::string fields, first, second;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Reverse Mortgage Loan");
        if (!dialog) return;
        for (int id : {101, 102, 103, 104, 105, 108, 110, 112, 113, 121, 122}) fields += item_text(dialog, id);
        char text[64] = "";
        SendDlgItemMessageA(dialog, 118, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
        first = text;
        SendDlgItemMessageA(dialog, 118, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text));
        second = text;
        press(dialog, 2);
    });
    INT_PTR result = show_ccard1_dialog(g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(fields, "");
    EXPECT_EQ(first, "Barn");
    EXPECT_EQ(second, "Home");
    EXPECT_EQ(g_event_count, 2);
    EXPECT_EQ(g_loan_dialog_open, 0);
    EXPECT_EQ(g_events[0].event_id, 5) << "the table keeps its order";
}

// A new line of credit asked for by its mortgage opens with empty fields and the mortgage's name.
TEST(Win32LoanEditors, NewLineOfCreditOpensEmptyWithItsMortgageName) {
    start_loan_editor_test();
    ask_from_home_mortgage();
    std::string fields, mortgage;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Home Equity Line Of Credit");
        if (!dialog) return;
        for (int id : {101, 102, 103, 105, 108, 110, 112, 121, 122}) fields += item_text(dialog, id);
        mortgage = item_text(dialog, 118);
        press(dialog, 2);
    });
    INT_PTR result = show_helocrev_dialog(g_hinstance, nullptr);
    driver.join();
    g_mortgage_slot = -1;
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(fields, "");
    EXPECT_EQ(mortgage, "Home");
    EXPECT_EQ(g_loan_dialog_open, 0);
}

// A stored line of credit that no mortgage marks as its line leaves the mortgage text as the template has it.
TEST(Win32LoanEditors, StoredLineOfCreditWithoutItsMortgageKeepsTheMortgageText) {
    start_loan_editor_test();
    EventRecord& e = g_events[0];
    e.kind = EVENT_LOAN;
    e.subtype = LOAN_REVERSE_MORTGAGE;
    e.start_age = 65.0f;
    e.end_age = 90.0f;
    copy_text(e.name, "Line");
    g_event_extensions[0].line_is_heloc = 1;
    copy_text(g_event_extensions[0].linked_name, "Gone");
    g_events[1].kind = EVENT_MORTGAGE;   // a mortgage without the line-of-credit mark
    copy_text(g_events[1].name, "Home");
    g_saved_event_count = 2;
    std::string mortgage;
    INT_PTR result = read_stored_event_editor(show_helocrev_dialog, "Home Equity Line Of Credit", 118, 2, &mortgage);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(mortgage, "Text");
    EXPECT_STREQ(g_event_extensions[0].linked_name, "Gone");
    EXPECT_EQ(g_loan_dialog_open, 0);
}

// A draw period of 100.5 years is refused with its box, not cut to 100; the editor stays open.
TEST(Win32LoanEditors, HelocRefusesAPartYearDrawPeriodPast100) {
    start_loan_editor_test();
    ask_from_home_mortgage();
    std::string box;
    bool open_after = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Home Equity Line Of Credit Loan");
        if (!dialog) return;
        type_heloc_entries(dialog, "100.5");
        box = press_and_read_box(dialog, 107, "DRAW PERIOD ERROR");
        open_after = IsWindow(dialog) != FALSE;
        press(dialog, 2);
    });
    show_heloc_dialog(g_hinstance, nullptr);
    driver.join();
    g_mortgage_slot = -1;
    EXPECT_NE(box.find("The number of years must be between 1 and 100."), std::string::npos) << box;
    EXPECT_TRUE(open_after);
    EXPECT_EQ(g_event_count, 1) << "no HELOC was stored";
    EXPECT_EQ(g_heloc_dialog_open, 0);
}

// 100,000 at 5 % over a draw period of 10 years pays 1,060.64 a month in the loan math's single precision.
TEST(Win32LoanEditors, HelocCalculatesItsPaymentWithTheLoanMathsMonthlyRate) {
    start_loan_editor_test();
    ask_from_home_mortgage();
    std::string payment;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Home Equity Line Of Credit Loan");
        if (!dialog) return;
        type_heloc_entries(dialog, "10");
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(111, BN_CLICKED), 0);
        payment = item_text(dialog, 110);
        press(dialog, 2);
    });
    show_heloc_dialog(g_hinstance, nullptr);
    driver.join();
    g_mortgage_slot = -1;
    EXPECT_EQ(payment, "1060.64    ");
    EXPECT_EQ(g_heloc_dialog_open, 0);
}

namespace {

struct CutControl {
    std::string found;   // "text (width needed > width)" per cut control
};

// A single-line button or check box whose text in its own font (with the room of its box or edges) is wider
// than the control.
BOOL CALLBACK note_cut_control(HWND control, LPARAM context) {
    char name[32] = "";
    GetClassNameA(control, name, sizeof name);
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    if (lstrcmpiA(name, "Button") != 0 || !IsWindowVisible(control)) return TRUE;
    const LONG kind = style & BS_TYPEMASK;
    if (kind == BS_GROUPBOX) return TRUE;
    if (style & BS_MULTILINE) {
        // A text on lines of its own: the lines it takes, broken at words, must fit the button's height.
        char text[128] = "";
        GetWindowTextA(control, text, sizeof text);
        RECT r = {}, need = {};
        GetClientRect(control, &r);
        need.right = r.right - 6;
        HDC dc = GetDC(control);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
        DrawTextA(dc, text, -1, &need, DT_CALCRECT | DT_WORDBREAK);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        if (need.bottom > r.bottom - 2 || need.right > r.right - 4)
            reinterpret_cast<CutControl*>(context)->found +=
                std::string(text) + " (" + std::to_string(need.bottom) + " high > " + std::to_string(r.bottom) + ") ";
        return TRUE;
    }
    const bool box = kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
                     kind == BS_AUTORADIOBUTTON || kind == BS_3STATE || kind == BS_AUTO3STATE;
    const int id = GetDlgCtrlID(control);
    const int needed = control_text_width(GetParent(control), id) + (box ? 16 : 6);
    RECT r = {};
    GetClientRect(control, &r);
    if (needed > r.right) {
        char text[128] = "";
        GetWindowTextA(control, text, sizeof text);
        reinterpret_cast<CutControl*>(context)->found +=
            std::string(text) + " (" + std::to_string(needed) + " > " + std::to_string(r.right) + ") ";
    }
    return TRUE;
}

}  // namespace

// Every button and check box of the mortgage editor shows its whole text.
TEST(Win32LoanEditors, MortgageEditorsButtonsShowTheirWholeTexts) {
    start_loan_editor_test();
    CutControl cut;
    bool shown = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Mortgage");
        if (!dialog) return;
        shown = true;
        EnumChildWindows(dialog, note_cut_control, reinterpret_cast<LPARAM>(&cut));
        press(dialog, 2);
    });
    open_dialog("mortgage", g_hinstance, nullptr);
    driver.join();
    EXPECT_TRUE(shown);
    EXPECT_EQ(cut.found, "") << "cut in the mortgage editor";
}
