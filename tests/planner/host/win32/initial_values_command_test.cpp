// Initial Values from the menu while the Scenario pane is open: the real dialog's OK leaves the same pane up with
// its list refilled, so the initial-rates line shows the rates just entered.
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/event_list_act.h"
#include "planner/editors/win32/event_list_pane.h"
#include "planner/host/command_dispatcher.h"
#include "planner/host/win32/list_panes.h"
#include "planner/host/main_window_state.h"
#include "planner/model/command_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/pane_pixels.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

TEST(Win32InitialValuesCommand, OkRefillsTheOpenScenarioPanesList) {
    reset_scenario();
    g_scenario_settings.start_age = 60.0f;
    g_scenario_settings.end_age = 90.0f;
    g_scenario_settings.tax_rate = 20.0f;
    g_scenario_settings.birth_month = 1;
    g_scenario_settings.birth_day = 15;
    g_scenario_options.birth_year = 1966;
    copy_text(g_accounts[0].name, "Checking");
    g_accounts[0].account_type = ACCOUNT_INVESTMENT_SAVINGS;
    g_accounts[0].account_id = 1;
    g_account_count = 1;
    EventRecord& e = g_events[0];
    e.kind = EVENT_DEPOSIT;
    e.start_age = 61.0f;
    e.end_age = 80.0f;
    e.amount = 1000.0f;
    e.account = 1;
    e.from_account = e.equity_account = -1;
    e.event_id = 1;
    copy_text(e.name, "Wages");
    g_event_extensions[0].in_group[0] = 1;
    g_event_count = 1;
    clear_event_list_click_state();
    g_hinstance = GetModuleHandleA(nullptr);
    register_editor_dialogs();

    HWND host = make_pane_host("InitialValuesCommandHost", 800, 500);
    ASSERT_NE(host, nullptr);
    g_main_window = host;
    HWND pane = static_cast<HWND>(create_event_list_pane(g_hinstance, host));
    ASSERT_NE(pane, nullptr);
    g_event_list_pane = pane;
    g_event_list_open = 1;
    MoveWindow(pane, 0, 0, 780, 480, TRUE);
    ShowWindow(pane, SW_SHOW);
    HWND list = static_cast<HWND>(create_event_list(pane, g_hinstance, 0, 0, 760, 300));
    ASSERT_NE(list, nullptr);
    auto first_line = [&] {
        char text[200] = "";
        ListView_GetItemText(list, 0, 0, text, sizeof text);
        return std::string(text);
    };
    ASSERT_NE(first_line().find("Tax=20.000%"), std::string::npos) << first_line();

    std::thread driver([] {
        HWND dialog = wait_for_window("Initial Values");
        if (!dialog) return;
        SetDlgItemTextA(dialog, 107, "30");
        SetDlgItemTextA(dialog, 108, "4");
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(110, BN_CLICKED), 0);
        // A refusal would leave it open: Cancel then, so the test fails instead of waiting.
        for (int waited = 0; waited < 5000 && IsWindow(dialog); waited += 50) Sleep(50);
        if (IsWindow(dialog)) PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    dispatch_main_command(7);
    driver.join();
    pump_messages(5);

    EXPECT_FLOAT_EQ(g_scenario_settings.tax_rate, 30.0f);
    EXPECT_EQ(g_event_list_pane, pane) << "the pane stays; it is not made anew";
    const std::string line = first_line();
    EXPECT_NE(line.find("Tax=30.000%"), std::string::npos) << line;
    EXPECT_NE(line.find("Inflation=4.000%"), std::string::npos) << line;

    DestroyWindow(host);
    g_event_list_open = 0;
    g_main_window = g_event_list_pane = nullptr;
}
