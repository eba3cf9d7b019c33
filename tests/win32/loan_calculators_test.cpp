// The loan calculators' dialogs as Windows shows them, and the menu commands that open them.
#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/calculators/mortgage_calculator.h"
#include "planner/shell/main_window_state.h"
#include "planner/shell/mortgage_handover.h"
#include "planner/shell/open_dialogs.h"
#include "planner_process.h"
#include "window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>

namespace {

INT_PTR open_loan_calculator_for_test(const char* name) {
    register_loan_calculator_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
    return open_dialog(name, g_hinstance, nullptr);
}

void click(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

}  // namespace

TEST(Win32MortgageCalculator, CalculatesRefusesBadEntriesAndRemembersItsTexts) {
    g_mortgage_calculator_texts = {"0.0", "8.0", "30", "0.0", "0.0"};
    std::string shown_rate, payment, years_box;
    LRESULT limit = 0;
    bool open_after_bad = false;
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
    EXPECT_STREQ(g_mortgage_calculator_texts.amount, "200000");
    EXPECT_EQ(g_mortgage_calculator_open, 0);
}

TEST(Win32MortgageCalculator, MenuCommandOpensIt) {
    PrivateDataFolder data;
    PlannerProcess planner("", {{" ", "OK"}, {"Tolvern Software Pellacor", "I Agree"}});
    HWND window = planner.wait_for_main_window("");
    ASSERT_NE(window, nullptr) << planner.title();
    planner.wait_until_started();
    planner.post_command(881);
    HWND dialog = planner.wait_for_dialog("Mortgage Calculator");
    ASSERT_NE(dialog, nullptr) << planner.window_titles();
    EXPECT_NE(planner.dialog_text(dialog).find("Use This Mortgage in Scenario"), std::string::npos);
    ASSERT_TRUE(planner.press(dialog, "Cancel"));
    EXPECT_FALSE(planner.dialog_shows("Mortgage Calculator", 1000));
    planner.post_command(5);
    EXPECT_TRUE(planner.wait_for_exit()) << planner.window_titles();
}
