// The Budget and Itemized List dialogs as Windows shows them: items entered go into the real list views with
// their yearly amounts, and OK adds the budget's withdrawal event or the itemized-list event.
#include "planner/editors/budget_edit.h"
#include "planner/editors/list_dialogs.h"
#include "planner/reports/report_state.h"
#include "planner/shell/command_state.h"
#include "planner/shell/folders.h"
#include "planner/shell/main_window_state.h"
#include "planner/shell/open_dialogs.h"
#include "planner/shell/scenario_reset.h"
#include "planner/shell/scenario_tables.h"
#include "planner/shell/text_copy.h"
#include "window_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

std::string list_cell(HWND list, int row, int column) {
    char text[64] = "";
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

void click(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

}  // namespace

TEST(Win32BudgetDialog, EnteredItemsFillTheListAndOkAddsTheWithdrawal) {
    reset_scenario();
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    copy_text(g_data_folder, base);
    g_current_budget = 0;
    copy_text(g_budgets[0].name, "Household");
    g_budgets[0].start_age = 60;
    g_budgets[0].end_age = 70;
    g_budgets[0].account_id = -1;
    register_list_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
    int rows = 0;
    std::string name, yearly, total, amount_box;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Budget");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 12, "Rent");
        SetDlgItemTextA(dialog, 13, "abc");
        amount_box = press_and_read_box(dialog, 16, "AMOUNT ERROR");
        SetDlgItemTextA(dialog, 13, "100");
        CheckDlgButton(dialog, 15, BST_CHECKED);
        click(dialog, 16);
        HWND list = GetDlgItem(dialog, ITEM_LIST_VIEW);
        rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        name = list_cell(list, 0, 0);
        yearly = list_cell(list, 0, 4);
        total = window_text(GetDlgItem(dialog, 11));
        CheckDlgButton(dialog, 21, BST_CHECKED);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    int slot = g_event_count;
    INT_PTR result = show_budget_dialog(g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_NE(amount_box.find("This amount must be greater than 0.00"), std::string::npos) << amount_box;
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(name, "Rent");
    EXPECT_EQ(yearly, "1,200.00");
    EXPECT_EQ(total, "$1,200.00");
    ASSERT_EQ(g_event_count, slot + 1);
    EXPECT_STREQ(g_events[slot].name, "Household");
    EXPECT_EQ(g_events[slot].budget_index, 1);
    EXPECT_EQ(g_budget_dialog_open, 0);
}

TEST(Win32ItemizedListDialog, ItemsFillTheTwelveColumnsAndOkMakesTheEvent) {
    reset_scenario();
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    copy_text(g_data_folder, base);
    register_list_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
    g_itemized_list_kind = 1;
    int rows = 0, columns = 0;
    std::string yearly, first_after_sort, title;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Budget Income / Expenses");
        if (!dialog) return;
        title = window_text(GetDlgItem(dialog, 999));
        SetDlgItemTextA(dialog, 10, "Living");
        const char* names[] = {"Alpha", "Rent"};
        for (const char* name : names) {
            SetDlgItemTextA(dialog, 12, name);
            SetDlgItemTextA(dialog, 34, "65");
            SetDlgItemTextA(dialog, 35, "70");
            SetDlgItemTextA(dialog, 13, "100");
            CheckDlgButton(dialog, 15, BST_CHECKED);
            click(dialog, 16);
        }
        HWND list = GetDlgItem(dialog, ITEM_LIST_VIEW);
        rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        columns = static_cast<int>(SendMessageA(reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)),
                                                HDM_GETITEMCOUNT, 0, 0));
        yearly = list_cell(list, 0, 6);
        NMLISTVIEW click_name = {};
        click_name.hdr = {list, static_cast<UINT_PTR>(ITEM_LIST_VIEW), static_cast<UINT>(LVN_COLUMNCLICK)};
        click_name.iSubItem = 0;
        SendMessageA(dialog, WM_NOTIFY, ITEM_LIST_VIEW, reinterpret_cast<LPARAM>(&click_name));
        first_after_sort = list_cell(list, 0, 0);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    int slot = g_event_count;
    INT_PTR result = show_itemized_list_dialog(g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(title, "Budget");
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 12);
    EXPECT_EQ(yearly, "1,200.00");
    EXPECT_EQ(first_after_sort, "Rent") << "the first click sorts descending";
    ASSERT_EQ(g_event_count, slot + 1);
    EXPECT_EQ(g_events[slot].kind, EVENT_ITEMIZED_LIST);
    EXPECT_STREQ(g_events[slot].name, "Living");
    EXPECT_EQ(g_itemized_dialog_open, 0);
}
