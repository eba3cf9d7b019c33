// The Results pane as Windows shows it: "Edit inital values and run again" is there to press and asks the main
// window for Initial Values, Help names a missing help file, a double click on an event's line asks the main
// window for that event's editor, and a print job swallows the buttons.
#include "planner/reports/win32/results_pane.h"

#include "planner/engine/result_lines.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/report_state.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "planner/reports/results_pane_steps.h"
#include "common/helpers/folders.h"
#include "common/helpers/text_copy.h"
#include "platform/result_sink.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<int> g_commands;   // what the stand-in main window was asked for

LRESULT CALLBACK main_stand_in(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND) {
        g_commands.push_back(LOWORD(wparam));
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

HWND make_main_stand_in() {
    WNDCLASSA c = {};
    c.lpfnWndProc = main_stand_in;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "ResultsPaneTestMain";
    RegisterClassA(&c);
    return CreateWindowExA(0, c.lpszClassName, "Results test", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr,
                           c.hInstance, nullptr);
}

// A one-column virtual report list in the pane (as the planner makes it: its rows stay in the result sink),
// adopted as the Results list.
HWND make_results_list(HWND pane) {
    HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDATA,
                                0, 0, 400, 200, pane, nullptr, GetModuleHandleA(nullptr), nullptr);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = 300;
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    adopt_results_list(list);
    platform_set_results_list(list);
    return list;
}

void notify(HWND pane, HWND list, UINT code) {
    NMHDR header = {};
    header.hwndFrom = list;
    header.code = code;
    SendMessageA(pane, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

void select_row(HWND list, int row) {
    platform_results_top_line();   // the sink hands the list the rows it holds (as a message loop would)
    LVITEMA item = {};
    item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

TEST(Win32ResultsPane, EditInitialValuesHelpAndTheDoubleClickOnAnEventsLine) {
    reset_scenario();
    g_no_recalc = 1;   // no run: the list keeps the lines put in below
    EventRecord& deposit = g_events[0];
    deposit.kind = EVENT_DEPOSIT;
    deposit.start_age = 61.0f;
    deposit.end_age = 62.0f;
    copy_text(deposit.name, "Wages");
    g_event_count = 1;
    HWND main_window = make_main_stand_in();
    ASSERT_NE(main_window, nullptr);
    g_main_window = main_window;
    HWND pane = static_cast<HWND>(create_results_pane(main_window, GetModuleHandleA(nullptr)));
    ASSERT_NE(pane, nullptr);
    HWND list = make_results_list(pane);
    platform_add_results_line(pane, " 60.0      1,000.00", 0);
    platform_add_results_line(pane, "        Wages: deposit of $500.00 to Savings", 1);
    for (int32_t& e : g_result_line_event) e = -1;
    g_result_line_event[1] = 0;

    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(pane, 102))) << "Edit inital values and run again";
    g_commands.clear();
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(102, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(pane, 102)));
    EXPECT_EQ(g_commands, std::vector<int>{7});

    copy_text(g_help_file, "C:\\no such folder\\finance.chm");
    std::string box;
    std::thread answer = press_when_shown("Help Error", "OK", &box);
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(105, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(pane, 105)));
    answer.join();
    EXPECT_NE(box.find("The help file finance.chm could not be found."), std::string::npos) << box;

    // The deposit's line opens the deposit editor through the main window; the age line moves the list only.
    g_commands.clear();
    select_row(list, 1);
    notify(pane, list, NM_CLICK);
    EXPECT_STREQ(g_results_click_text, "        Wages: deposit of $50");
    notify(pane, list, NM_DBLCLK);
    EXPECT_EQ(g_commands, std::vector<int>{106});
    EXPECT_EQ(g_event_count, 1);
    g_commands.clear();
    g_initial_dialog_open = 1;
    notify(pane, list, NM_DBLCLK);
    g_initial_dialog_open = 0;
    EXPECT_TRUE(g_commands.empty()) << "no editor while Initial Values is open";

    // While a print job runs the buttons do nothing.
    g_print_busy = 1;
    SendMessageA(pane, WM_COMMAND, MAKEWPARAM(102, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(pane, 102)));
    g_print_busy = 0;
    EXPECT_TRUE(g_commands.empty());

    platform_set_results_list(nullptr);
    adopt_results_list(nullptr);
    DestroyWindow(pane);
    DestroyWindow(main_window);
    g_main_window = nullptr;
    g_help_file[0] = '\0';
    g_no_recalc = 0;
    reset_scenario();
}

// A resize repaints the pane; a released column divider, a column click, an ended label edit or a set item text
// repaints the list's owner-drawn rows; a double click that moves to an age repaints the main window.
TEST(Win32ResultsPane, ResizesListNotificationsAndAMoveToAnAgeRepaint) {
    reset_scenario();
    g_no_recalc = 1;
    g_scenario_settings.start_age = 55.0f;
    g_scenario_settings.end_age = 90.0f;
    HWND main_window = make_main_stand_in();
    ASSERT_NE(main_window, nullptr);
    g_main_window = main_window;
    HWND pane = static_cast<HWND>(create_results_pane(main_window, GetModuleHandleA(nullptr)));
    ASSERT_NE(pane, nullptr);
    HWND list = make_results_list(pane);
    platform_add_results_line(pane, " 60.0      1,000.00", 0);
    for (int32_t& e : g_result_line_event) e = -1;
    ShowWindow(main_window, SW_SHOW);
    ShowWindow(pane, SW_SHOW);
    UpdateWindow(main_window);

    ValidateRect(pane, nullptr);
    SendMessageA(pane, WM_SIZE, SIZE_RESTORED, MAKELPARAM(500, 400));
    EXPECT_TRUE(GetUpdateRect(pane, nullptr, FALSE)) << "WM_SIZE";

    for (UINT code : {UINT(LVN_COLUMNCLICK), UINT(LVN_ENDLABELEDITA), UINT(LVN_SETDISPINFOA)}) {
        ValidateRect(list, nullptr);
        notify(pane, list, code);
        EXPECT_TRUE(GetUpdateRect(list, nullptr, FALSE)) << code;
    }
    ValidateRect(list, nullptr);
    notify(pane, reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)), HDN_ENDTRACKA);
    EXPECT_TRUE(GetUpdateRect(list, nullptr, FALSE)) << "divider released";

    ValidateRect(main_window, nullptr);
    select_row(list, 0);
    notify(pane, list, NM_DBLCLK);
    EXPECT_EQ(g_results_view_mode, 2);
    EXPECT_TRUE(GetUpdateRect(main_window, nullptr, FALSE)) << "the move to age 60";

    platform_set_results_list(nullptr);
    adopt_results_list(nullptr);
    DestroyWindow(pane);
    DestroyWindow(main_window);
    g_main_window = nullptr;
    g_no_recalc = 0;
    reset_scenario();
}

// Results still current make the pane without the level of detail ("schedule", with its etched frame); results
// to be computed anew make the full one. Either moves its list.
TEST(Win32ResultsPane, CurrentResultsMakeThePaneWithoutTheLevelOfDetail) {
    reset_scenario();
    g_no_recalc = 1;
    HWND main_window = make_main_stand_in();
    ASSERT_NE(main_window, nullptr);
    g_main_window = main_window;
    const struct {
        int built, recalc;
        bool full;
    } cases[] = {{0, 0, true}, {1, 1, true}, {0, 1, true}, {1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.built * 10 + c.recalc);
        g_results_built = c.built;
        g_recalc_needed = c.recalc;
        HWND pane = static_cast<HWND>(create_results_pane(main_window, GetModuleHandleA(nullptr)));
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(GetDlgItem(pane, 124) != nullptr, c.full) << "level of detail";
        EXPECT_EQ(GetDlgItem(pane, 555) != nullptr, c.full);
        EXPECT_EQ(GetDlgItem(pane, 444) != nullptr, !c.full) << "etched frame";
        EXPECT_NE(GetDlgItem(pane, 119), nullptr) << "Go To";
        HWND list = make_results_list(pane);
        platform_add_results_line(pane, " 60.0      1,000.00", 0);
        SendMessageA(pane, WM_COMMAND, MAKEWPARAM(107, BN_CLICKED), 0);
        EXPECT_EQ(g_results_view_mode, 1);
        SendMessageA(pane, WM_COMMAND, MAKEWPARAM(112, BN_CLICKED), 0);
        EXPECT_EQ(g_results_view_mode, 0);
        platform_set_results_list(nullptr);
        adopt_results_list(nullptr);
        DestroyWindow(list);
        DestroyWindow(pane);
    }
    g_results_built = 0;
    g_recalc_needed = 0;
    DestroyWindow(main_window);
    g_main_window = nullptr;
    g_no_recalc = 0;
    reset_scenario();
}
