// The Budget and Itemized List dialogs as Windows shows them: items entered go into the real list views with
// their yearly amounts, the list's right-click menu changes the selected items, and OK adds the budget's
// withdrawal event or the itemized-list event.
#include "planner/editors/account_dialogs.h"
#include "planner/editors/budget_edit.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/ilist_edit.h"
#include "planner/editors/list_dialogs.h"
#include "planner/model/report_state.h"
#include "planner/model/command_state.h"
#include "common/helpers/folders.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <initializer_list>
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

void select_rows(HWND list, std::initializer_list<int> rows) {
    for (int row : rows) {
        LVITEMA item = {};
        item.stateMask = item.state = LVIS_SELECTED;
        SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
}

std::string column_cells(HWND list, int column) {
    std::string cells;
    int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) cells += (row ? "|" : "") + list_cell(list, row, column);
    return cells;
}

void wait_until_closed(HWND window) {
    for (int waited = 0; IsWindow(window) && waited < 5000; waited += 50) Sleep(50);
}

void click(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// A clean scenario with budget 1 "Household" (ages 60 to 70, no account) to edit, files in the temp folder.
void start_budget_test() {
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
}

}  // namespace

TEST(Win32BudgetDialog, EnteredItemsFillTheListAndOkAddsTheWithdrawal) {
    start_budget_test();
    int rows = 0;
    std::string name, yearly, total, amount_box;
    RECT place = {}, shown = {};
    bool place_hidden = false;
    int growth_on = -1, growth_off = -1;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Budget");
        if (!dialog) return;
        HWND placeholder = GetDlgItem(dialog, 30);
        GetWindowRect(placeholder, &place);
        GetWindowRect(GetDlgItem(dialog, ITEM_LIST_VIEW), &shown);
        place_hidden = IsWindowVisible(placeholder) == FALSE;
        // The growth choice follows "Use amounts in age ...".
        for (bool on : {true, false}) {
            CheckDlgButton(dialog, 814, on ? BST_CHECKED : BST_UNCHECKED);
            click(dialog, 814);
            int enabled = 0;
            for (int id : {690, 691, 692}) enabled += IsWindowEnabled(GetDlgItem(dialog, id)) ? 1 : 0;
            (on ? growth_on : growth_off) = enabled;
        }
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
    // The list stands over the hidden placeholder, 10 pixels wider on each side.
    EXPECT_TRUE(place_hidden);
    EXPECT_EQ(shown.left, place.left - 10);
    EXPECT_EQ(shown.right, place.right + 10);
    EXPECT_EQ(shown.top, place.top);
    EXPECT_EQ(shown.bottom, place.bottom);
    EXPECT_EQ(growth_on, 3);
    EXPECT_EQ(growth_off, 0);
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

// The Associated Account combo (22) lists "None" and then the accounts by name, whatever order the table had,
// and OK stores the account of the entry chosen.
TEST(Win32BudgetDialog, AccountComboListsTheAccountsByName) {
    start_budget_test();
    const char* const names[3] = {"Savings", "brokerage", "Cash"};
    for (int row = 0; row < 3; ++row) {
        copy_text(g_accounts[row].name, names[row]);
        g_accounts[row].account_type = ACCOUNT_INVESTMENT_SAVINGS;
        g_accounts[row].account_id = static_cast<int16_t>(row + 1);
        g_accounts[row].slot = static_cast<int16_t>(row);
    }
    g_account_count = 3;
    std::string entries;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Budget");
        if (!dialog) return;
        const int count = static_cast<int>(SendDlgItemMessageA(dialog, 22, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[64] = "";
            SendDlgItemMessageA(dialog, 22, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            entries += (i ? "|" : "") + std::string(text);
        }
        SendDlgItemMessageA(dialog, 22, CB_SETCURSEL, 2, 0);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    INT_PTR result = show_budget_dialog(g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(entries, "None|brokerage|Cash|Savings");
    EXPECT_EQ(g_budgets[0].account_id, 3) << "Cash";
    g_account_count = 0;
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

TEST(Win32ItemizedListDialog, TheRowMenuChangesTheSelectedItems) {
    reset_scenario();
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    copy_text(g_data_folder, base);
    copy_text(g_accounts[0].name, "Savings");
    g_accounts[0].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[0].account_id = 100;
    g_accounts[0].slot = 20;
    g_account_count = 1;
    register_list_dialogs();
    register_account_dialogs();
    g_hinstance = GetModuleHandleA(nullptr);
    g_itemized_list_kind = 1;
    g_editing_existing_event = 0;
    std::string menu_items, prompt, starts, accounts;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Budget Income / Expenses");
        if (!dialog) return;
        for (const char* name : {"Alpha", "Bravo", "Charlie"}) {
            SetDlgItemTextA(dialog, 12, name);
            SetDlgItemTextA(dialog, 34, "65");
            SetDlgItemTextA(dialog, 35, "70");
            SetDlgItemTextA(dialog, 13, "100");
            click(dialog, 16);
        }
        HWND list = GetDlgItem(dialog, ITEM_LIST_VIEW);
        select_rows(list, {0, 2});
        RECT r;
        GetWindowRect(list, &r);
        PostMessageA(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(r.left + 20, r.top + 20));
        HWND menu = nullptr;
        for (int waited = 0; !menu && waited < 5000; waited += 50) {
            Sleep(50);
            menu = find_process_window(GetCurrentProcessId(), "", "#32768");
        }
        if (menu) {
            HMENU items = reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0));
            for (int i = 0; i < GetMenuItemCount(items); ++i) {
                char text[64] = "";
                GetMenuStringA(items, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
                menu_items += std::string(text) + "\n";
            }
            // The first item through the keyboard: down to it, then Enter.
            PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
            PostMessageA(menu, WM_CHAR, '\r', 0);
        }
        HWND picker = wait_for_window("Enter a Value", 5000);
        if (picker) {
            prompt = window_text(GetDlgItem(picker, 100));
            SetDlgItemTextA(picker, 200, "62");
            PostMessageA(picker, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            wait_until_closed(picker);
        }
        starts = column_cells(list, 1);
        // The account item, as the menu sends it.
        select_rows(list, {0, 2});
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(ILIST_CHANGE_ACCOUNTS, 0), 0);
        HWND chooser = wait_for_window("Choose from a List", 5000);
        if (chooser) {
            SendDlgItemMessageA(chooser, 200, CB_SETCURSEL, 1, 0);
            PostMessageA(chooser, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            wait_until_closed(chooser);
        }
        accounts = column_cells(list, 11);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    INT_PTR result = show_itemized_list_dialog(g_hinstance, nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(menu_items, "Change Start Age(s)\nChange End Age(s)\nChange Associated Account(s)\n");
    EXPECT_EQ(prompt, "Enter new start age for selected items.");
    EXPECT_EQ(starts, "62.00|65.00|62.00");
    EXPECT_EQ(accounts, "Savings|No Selection|Savings");
}
