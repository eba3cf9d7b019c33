// The loan calculators' dialogs as Windows shows them, and the menu commands that open them.
#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/calculators/depcalc_edit.h"
#include "planner/calculators/equity_loan_edit.h"
#include "planner/model/run_state.h"
#include "planner/calculators/mortgage_calculator.h"
#include "planner/calculators/refinance_edit.h"
#include "planner/calculators/schedule_window_steps.h"
#include "planner/model/command_state.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/loan_test_support.h"
#include "tests/win32/pane_pixels.h"
#include "tests/win32/planner_process.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <commctrl.h>

#include <set>
#include <string>

namespace {

INT_PTR open_loan_calculator_for_test(const char* name) {
    // The calculators write their files into the data folder: one that exists, whatever earlier tests left.
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    copy_text(g_data_folder, temp);
    register_loan_calculator_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
    return open_dialog(name, g_hinstance, nullptr);
}

void click(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The text of a list view's cell.
std::string list_cell(HWND list, int row, int column) {
    char text[64] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

struct ShownList {
    LRESULT rows = 0;
    std::string first_label, first_principal, last_label;
    int width_before = 0, width_after = 0;   // of column 1, before and after the window grew
    std::size_t colours = 0;
};

// Waits for the schedule window, reads its list, makes it wider (the list is built anew), saves its picture and
// closes it with OK.
std::thread read_schedule_window(const char* title, const char* picture, ShownList* shown) {
    return std::thread([=] {
        HWND window = wait_for_window(title);
        if (!window) return;
        HWND list = GetDlgItem(window, SCHEDULE_LIST_ID);
        if (!list) return;
        shown->rows = SendMessageA(list, LVM_GETITEMCOUNT, 0, 0);
        shown->first_label = list_cell(list, 0, 0);
        shown->first_principal = list_cell(list, 0, 1);
        shown->last_label = list_cell(list, static_cast<int>(shown->rows) - 1, 0);
        shown->width_before = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 1, 0));
        RECT frame = {};
        GetWindowRect(window, &frame);
        SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + 200, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        Sleep(200);
        list = GetDlgItem(window, SCHEDULE_LIST_ID);
        shown->width_after = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 1, 0));
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(200);
        int w = 0, h = 0;
        std::vector<std::uint32_t> pixels = read_window_pixels(window, &w, &h);
        for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
        write_bitmap_file(screenshot_path(picture), pixels, w, h);
        shown->colours = std::set<std::uint32_t>(pixels.begin(), pixels.end()).size();
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
}

}  // namespace

// The mortgage being edited, scheduled in its window: 30 rows from 40, spread anew when the window grows.
TEST(Win32MortgageSchedule, ShowsTheRowsAndFollowsTheWidth) {
    reset_scenario();
    g_scenario_settings.start_age = 40.0f;
    make_usual_mortgage(g_events[1]);
    g_event_count = 1;
    ShownList shown;
    std::thread driver = read_schedule_window("Mortgage Schedule", "mortgage-schedule.bmp", &shown);
    INT_PTR result = open_loan_calculator_for_test("moschedule");
    driver.join();
    g_event_count = 0;
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown.rows, 30);
    EXPECT_EQ(shown.first_label, "40");
    EXPECT_EQ(shown.first_principal, "1,670.73");
    EXPECT_EQ(shown.last_label, "69");
    EXPECT_GT(shown.width_after, shown.width_before) << "a wider window spreads the columns";
    EXPECT_GT(shown.colours, 3u) << "the schedule window looks blank";
}

// Show Details' window: the pairs of the analysis of 100,000 at 8 % refinanced at 45.
TEST(Win32RefinanceSchedule, ShowsThePairsOfTheAnalysis) {
    g_refinance_detail_entries = usual_refinance_entries();
    ShownList shown;
    std::thread driver = read_schedule_window("Refinance Analysis", "refinance-schedule.bmp", &shown);
    INT_PTR result = open_loan_calculator_for_test("raschedule");
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown.rows, 62);
    EXPECT_EQ(shown.first_label, " 45 O");
    EXPECT_EQ(shown.last_label, " 75 R");
    EXPECT_GT(shown.colours, 3u) << "the schedule window looks blank";

    // The details dialog lists the same pairs.
    LRESULT lines = 0;
    std::size_t details_colours = 0;
    std::thread details([&] {
        HWND dialog = wait_for_window("Refinance Analysis Details");
        if (!dialog) return;
        lines = SendDlgItemMessageA(dialog, DETAILS_LIST, LB_GETCOUNT, 0, 0);
        details_colours = save_window_picture(dialog, "details.bmp");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(open_loan_calculator_for_test("Details"), IDCANCEL);
    details.join();
    EXPECT_EQ(lines, 62);
    EXPECT_GT(details_colours, 2u) << "build/screenshots/details.bmp looks blank";
}

TEST(Win32MortgageCalculator, CalculatesRefusesBadEntriesAndRemembersItsTexts) {
    g_mortgage_calculator_texts = {"0.0", "8.0", "30", "0.0", "0.0"};
    std::string shown_rate, payment, years_box;
    LRESULT limit = 0;
    bool open_after_bad = false;
    std::size_t colours = 0;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Mortgage Calculator");
        if (!dialog) return;
        shown_rate = window_text(GetDlgItem(dialog, MORTGAGEC_RATE));
        limit = SendDlgItemMessageA(dialog, MORTGAGEC_AMOUNT, EM_GETLIMITTEXT, 0, 0);
        SetDlgItemTextA(dialog, MORTGAGEC_AMOUNT, "200000");
        SetDlgItemTextA(dialog, MORTGAGEC_YEARS, "101");
        years_box = press_and_read_box(dialog, MORTGAGEC_OK, "NO OF YEARS ERROR");
        open_after_bad = IsWindow(dialog) != FALSE;
        SetDlgItemTextA(dialog, MORTGAGEC_YEARS, "30");
        click(dialog, MORTGAGEC_CALCULATE);
        payment = window_text(GetDlgItem(dialog, MORTGAGEC_PAYMENT));
        colours = save_window_picture(dialog, "mortgagec.bmp");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    INT_PTR result = open_loan_calculator_for_test("mortgagec");
    driver.join();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(shown_rate, "8.0");
    EXPECT_EQ(limit, 9) << "an entry holds no more than the calculator reads";
    EXPECT_NE(years_box.find("The number of years must be between 1 and 100."), std::string::npos) << years_box;
    EXPECT_TRUE(open_after_bad);
    EXPECT_EQ(payment, "1467.53  ");
    EXPECT_GT(colours, 2u) << "build/screenshots/mortgagec.bmp looks blank";
    EXPECT_STREQ(g_mortgage_calculator_texts.amount, "200000");
    EXPECT_EQ(g_mortgage_calculator_open, 0);
}

TEST(Win32RefinanceAnalysis, TabbingOutOfTheAgeAndDoAnalysisFillTheFigures) {
    g_refinance_inputs = {};
    g_edit_from_event_list = 0;
    std::string amount, payment, months, tax_box;
    bool amount_disabled = false, create_disabled = false;
    LRESULT limit = 0;
    std::size_t colours = 0;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Refinance Analysis");
        if (!dialog) return;
        amount_disabled = IsWindowEnabled(GetDlgItem(dialog, REFINANCE_NEW_AMOUNT)) == FALSE;
        create_disabled = IsWindowEnabled(GetDlgItem(dialog, REFINANCE_CREATE)) == FALSE;
        limit = SendDlgItemMessageA(dialog, REFINANCE_AMOUNT, EM_GETLIMITTEXT, 0, 0);
        SetDlgItemTextA(dialog, REFINANCE_START_AGE, "40");
        SetDlgItemTextA(dialog, REFINANCE_AMOUNT, "100000");
        SetDlgItemTextA(dialog, REFINANCE_RATE, "8");
        SetDlgItemTextA(dialog, REFINANCE_YEARS, "30");
        SetDlgItemTextA(dialog, REFINANCE_AGE, "45");
        SetDlgItemTextA(dialog, REFINANCE_NEW_RATE, "6");
        SetDlgItemTextA(dialog, REFINANCE_NEW_YEARS, "30");
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(REFINANCE_AGE, EN_KILLFOCUS),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, REFINANCE_AGE)));
        amount = window_text(GetDlgItem(dialog, REFINANCE_NEW_AMOUNT));
        click(dialog, REFINANCE_DO_ANALYSIS);
        payment = window_text(GetDlgItem(dialog, REFINANCE_NEW_PAYMENT));
        months = window_text(GetDlgItem(dialog, REFINANCE_BREAK_EVEN));
        colours = save_window_picture(dialog, "refinance.bmp");
        SetDlgItemTextA(dialog, REFINANCE_TAX_RATE, "0");
        tax_box = press_and_read_box(dialog, REFINANCE_DO_ANALYSIS, "RATE ERROR");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    INT_PTR result = open_loan_calculator_for_test("refinance");
    driver.join();
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(amount_disabled);
    EXPECT_TRUE(create_disabled) << "no event to refinance from here";
    EXPECT_EQ(limit, 9);
    EXPECT_EQ(amount, "95069.85    ");
    EXPECT_EQ(payment, "$569.99");
    EXPECT_EQ(months, "0  ");
    EXPECT_GT(colours, 2u) << "build/screenshots/refinance.bmp looks blank";
    EXPECT_NE(tax_box.find("The Tax Rate must be between"), std::string::npos) << tax_box;
    EXPECT_EQ(g_refinance_open, 0);
}

// The Tools menu's commands open the calculators in the running planner, as the editors' command opens the
// equity loan; Cancel closes them.
TEST(Win32LoanCalculators, MenuCommandsOpenThem) {
    PrivateDataFolder data;
    PlannerProcess planner("", {{" ", "OK"}, {"Tolvern Software Pellacor", "I Agree"}});
    HWND window = planner.wait_for_main_window("");
    ASSERT_NE(window, nullptr) << planner.title();
    planner.wait_until_started();
    struct Command {
        int id;
        const char* title;
        const char* button;
    } const commands[] = {
        {881, "Mortgage Calculator", "Use This Mortgage in Scenario"},
        {882, "Refinance Analysis", "Create This Refinance Event"},
        {919, "Equity Loan", "This is an interest-only loan"},
    };
    for (const Command& c : commands) {
        planner.post_command(c.id);
        HWND dialog = planner.wait_for_dialog(c.title);
        ASSERT_NE(dialog, nullptr) << c.id << ": " << planner.window_titles();
        EXPECT_NE(planner.dialog_text(dialog).find(c.button), std::string::npos) << c.id;
        ASSERT_TRUE(planner.press(dialog, "Cancel"));
        EXPECT_TRUE(planner.closes(dialog, 3000)) << c.id;
    }
    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}

TEST(Win32EquityLoan, EditsALoanAndCancelPutsItBack) {
    reset_scenario();
    g_scenario_settings.end_age = 95.0f;
    g_account_count = 1;
    copy_text(g_accounts[0].name, "Checking");
    g_accounts[0].account_id = 1;
    g_accounts[0].slot = 0;
    EventRecord& mortgage = g_events[1];
    mortgage.kind = EVENT_MORTGAGE;
    mortgage.event_id = 3;
    copy_text(mortgage.name, "Home");
    EventRecord& loan = g_events[2];
    loan.kind = EVENT_LOAN;
    loan.subtype = LOAN_EQUITY;
    loan.assigned_mortgage_id = 3;
    loan.start_age = 1061.0f;   // switched off
    loan.end_age = 70.0f;
    loan.amount = 50000.0f;
    loan.interest_rate = 6.0f;
    loan.term_years = 15;
    loan.account = 1;
    loan.payment_account = -1;
    copy_text(loan.name, "Kitchen");
    g_saved_event_count = 3;
    g_event_count = 2;
    g_edit_from_event_list = 1;
    EventRecord before = loan;
    std::string start, payment, deposit;
    LRESULT name_limit = 0;
    std::size_t colours = 0;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Equity Loan");
        if (!dialog) return;
        start = window_text(GetDlgItem(dialog, EQUITY_START_AGE));
        deposit = window_text(GetDlgItem(dialog, EQUITY_DEPOSIT_ACCOUNT));
        name_limit = SendDlgItemMessageA(dialog, EQUITY_NAME, EM_GETLIMITTEXT, 0, 0);
        SetDlgItemTextA(dialog, EQUITY_AMOUNT, "70000");
        SetDlgItemTextA(dialog, EQUITY_RATE, "7.25");
        SetDlgItemTextA(dialog, EQUITY_YEARS, "10");
        click(dialog, EQUITY_CALCULATE);
        payment = window_text(GetDlgItem(dialog, EQUITY_PAYMENT));
        colours = save_window_picture(dialog, "second.bmp");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    INT_PTR result = open_loan_calculator_for_test("second");
    driver.join();
    g_edit_from_event_list = 0;
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(start, "61.00 ") << "shown at its real age";
    EXPECT_EQ(deposit, "Checking");
    EXPECT_EQ(name_limit, 49);
    EXPECT_EQ(payment, "821.81     ");
    EXPECT_GT(colours, 2u) << "build/screenshots/second.bmp looks blank";
    EXPECT_EQ(+g_events[2].amount, +before.amount) << "Cancel put the loan back";
    EXPECT_EQ(g_equity_loan_cancelled, 1);
    EXPECT_EQ(g_equity_loan_open, 0);
}

// The two dialogs nothing opens yet, shown through the dialog table.
TEST(Win32DepcalcDialog, CalculatesTheRateAndTheStartAgeDialogStoresItsAge) {
    g_mortgage_dialog_window = nullptr;
    std::string rate;
    std::size_t colours = 0, age_colours = 0;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Appreciation / Depreciation Rate Calculator");
        if (!dialog) return;
        SetDlgItemTextA(dialog, DEPCALC_PRICE, "100000");
        SetDlgItemTextA(dialog, DEPCALC_PURCHASE_AGE, "40");
        SetDlgItemTextA(dialog, DEPCALC_VALUE, "150000");
        SetDlgItemTextA(dialog, DEPCALC_LATER_AGE, "50");
        click(dialog, DEPCALC_CALCULATE);
        rate = window_text(GetDlgItem(dialog, DEPCALC_RATE));
        colours = save_window_picture(dialog, "depcalc.bmp");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(open_loan_calculator_for_test("depcalc"), IDOK);
    driver.join();
    EXPECT_EQ(rate, "4.138   ");
    EXPECT_GT(colours, 2u) << "build/screenshots/depcalc.bmp looks blank";

    float kept = g_first_whole_age;
    std::thread age_driver([&] {
        HWND dialog = wait_for_window("Start Age");
        if (!dialog) return;
        SetDlgItemTextA(dialog, START_AGE_FIELD, "63");
        age_colours = save_window_picture(dialog, "start_age.bmp");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(START_AGE_OK, BN_CLICKED), 0);
    });
    EXPECT_EQ(open_loan_calculator_for_test("start_age"), IDOK);
    age_driver.join();
    EXPECT_EQ(g_first_whole_age, 63.0f);
    EXPECT_GT(age_colours, 2u) << "build/screenshots/start_age.bmp looks blank";
    g_first_whole_age = kept;
}
