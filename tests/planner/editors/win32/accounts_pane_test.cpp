// The Accounts pane as Windows shows it: one owner-drawn list row per account, header clicks that sort.
#include "planner/model/account_edit_state.h"
#include "planner/model/account_order.h"
#include "planner/editors/win32/accounts_pane.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

TEST(Win32AccountsPane, ListsTheAccountsAndSortsByHeader) {
    reset_scenario();
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    copy_text(g_data_folder, temp);
    const char* names[] = {"beta", "Alpha", "gamma"};
    for (int i = 0; i < 3; ++i) {
        copy_text(g_accounts[i].name, names[i]);
        g_accounts[i].account_type = ACCOUNT_INVESTMENT_SAVINGS;
        g_accounts[i].initial_amount = 100.0f * (i + 1);
        g_accounts[i].account_id = static_cast<uint16_t>(10 + i);
    }
    g_account_count = 3;
    g_accounts_sort_kind = 0;
    g_sort_asc_name = 1;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND parent = CreateWindowExA(0, "STATIC", "Accounts test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 500,
                                  nullptr, nullptr, instance, nullptr);
    ASSERT_NE(parent, nullptr);
    HWND pane = static_cast<HWND>(create_accounts_pane(instance, parent));
    ASSERT_NE(pane, nullptr) << GetLastError();
    HWND list = static_cast<HWND>(create_accounts_list(pane, instance, 0, 0, 760, 300));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListView_GetItemCount(list), 3);
    char text[64] = "";
    ListView_GetItemText(list, 0, 0, text, sizeof text);
    EXPECT_STREQ(text, "Alpha");
    GetDlgItemTextA(pane, 108, text, sizeof text);
    EXPECT_STREQ(text, " 3");
    GetDlgItemTextA(pane, 110, text, sizeof text);
    EXPECT_STREQ(text, "$600.00");

    NMLISTVIEW click{};
    click.hdr.hwndFrom = list;
    click.hdr.idFrom = 0;
    click.hdr.code = LVN_COLUMNCLICK;
    click.iSubItem = 7;  // Amount: the first click sorts ascending
    SendMessageA(pane, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    SendMessageA(pane, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    ListView_GetItemText(list, 0, 0, text, sizeof text);
    EXPECT_STREQ(text, "gamma") << "the second click sorts descending";
    EXPECT_EQ(g_accounts_sort_kind, 7);
    UpdateWindow(parent);
    DestroyWindow(parent);
    g_accounts_sort_kind = 0;
    g_sort_asc_amount = 0;
}
