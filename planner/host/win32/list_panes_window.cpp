// The list views of the Results and Scenario panes and the layout of the three list panes' controls.
#include "planner/host/win32/list_panes.h"

#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/host/main_window_state.h"
#include "common/helpers/money_text.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/startup_state.h"
#include "planner/model/working_options.h"
#include "platform/result_sink.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>

namespace {

HWND as_window(WindowHandle w) { return static_cast<HWND>(w); }

int main_client_width() {
    RECT client = {};
    GetClientRect(as_window(g_main_window), &client);
    return client.right;
}

HWND create_list_view(HWND parent, HINSTANCE instance, int x, int y, int width, int height, DWORD extra_style) {
    HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                                WS_CHILD | WS_BORDER | LVS_REPORT | LVS_OWNERDRAWFIXED | extra_style, x, y, width,
                                height, parent, nullptr, instance, nullptr);
    if (!list) return nullptr;
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    SendMessageA(list, LVM_SETITEMCOUNT, 1000, 0);
    return list;
}

void add_column(HWND list, int index, const char* title, int width, int format) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    column.fmt = format;
    column.cx = width;
    column.pszText = const_cast<char*>(title);
    column.iSubItem = index;
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

void place(HWND pane, int id, int x, int y, int width, int height) {
    if (HWND control = GetDlgItem(pane, id)) MoveWindow(control, x, y, width, height, TRUE);
}

void show_controls(const int* ids, int count, int show) {
    HWND pane = as_window(g_current_pane);
    if (!pane) return;
    for (int i = 0; i < count; ++i)
        if (HWND control = GetDlgItem(pane, ids[i])) ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

// The area a list pane fills: its height is the client height less the tab headers, the toolbar and a margin.
void place_list_pane(HWND window, HWND pane, int margin, int* width, int* height) {
    RECT client = {};
    GetClientRect(window, &client);
    *width = client.right - 10;
    *height = client.bottom - g_tab_header_height - g_toolbar_height - margin;
    // Below the toolbar and the tab control's rows (the pane is the main window's child).
    MoveWindow(pane, 5, g_toolbar_height + g_tab_header_height, *width, *height, TRUE);
}

void highlight_tab(int tab) {
    SendMessageA(as_window(g_tab_control), TCM_HIGHLIGHTITEM, static_cast<WPARAM>(tab), MAKELPARAM(1, 0));
}

void set_net_worth_lines(HWND pane) {
    char text[96];
    int end_age = static_cast<int>(g_scenario_settings.end_age);
    std::snprintf(text, sizeof text, "Age %2d Net Worth:", end_age);
    SetDlgItemTextA(pane, 801, text);
    std::snprintf(text, sizeof text, "Age %2d Todays %s:", end_age, g_currency_name);
    SetDlgItemTextA(pane, 802, text);
    // The figures of the last run's end age beside their labels.
    money_text_of(text, sizeof text, g_final_net_worth, 13);
    SetDlgItemTextA(pane, 803, text);
    money_text_of(text, sizeof text, g_final_purchasing_power, 13);
    SetDlgItemTextA(pane, 804, text);
    int group = g_scenario_options.current_group;
    if (group < 0 || group >= SCENARIO_GROUP_COUNT) group = 0;
    std::snprintf(text, sizeof text, "Using %.20s", g_scenario_options.group_names[group]);
    SetDlgItemTextA(pane, 805, text);
}

}  // namespace

const int SCENARIO_PANE_CONTROLS[] = {108, 110, 906, 907, 900, 901, 902, 903, 904, 905, 555, 801, 803,
                                      802, 804, 805, 113, 111, 112, 102, 103, 105, 104, 107, 109, 106};
const int SCENARIO_PANE_CONTROL_COUNT = sizeof SCENARIO_PANE_CONTROLS / sizeof SCENARIO_PANE_CONTROLS[0];
const int RESULTS_PANE_CONTROLS[] = {103, 104, 110, 121, 105, 119, 120, 114, 118, 805, 107, 112, 102, 111};
const int RESULTS_PANE_CONTROL_COUNT = sizeof RESULTS_PANE_CONTROLS / sizeof RESULTS_PANE_CONTROLS[0];

WindowHandle create_results_list(WindowHandle parent, void* instance, int x, int y, int width, int height) {
    HWND list = create_list_view(as_window(parent), static_cast<HINSTANCE>(instance), x, y, width, height,
                                 LVS_SINGLESEL);
    g_results_list_view = list;
    platform_set_results_list(list);
    if (!list) return nullptr;
    int w = main_client_width() - 40;
    const char* titles[8] = {g_show_years ? "Year" : "Age", "Investment", "Tax-Free", "Retirement",
                             "Asset",                       "Equity",     "Liabilities", "Net Worth"};
    const int parts[8] = {30, 72, 72, 72, 70, 70, 72, 72};
    for (int i = 0; i < 8; ++i) add_column(list, i, titles[i], parts[i] * w / 534, i == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT);
    return list;
}

WindowHandle create_event_list(WindowHandle parent, void* instance, int x, int y, int width, int height) {
    HWND list = create_list_view(as_window(parent), static_cast<HINSTANCE>(instance), x, y, width, height,
                                 WS_VISIBLE);
    g_event_list_view = list;
    platform_set_event_list(list);
    if (!list) return nullptr;
    int w = main_client_width() - 20;
    bool dense = g_screen_dpi > 96;
    int total = dense ? 613 : 623;
    const int parts[4] = {dense ? 30 : 35, dense ? 28 : 33, dense ? 35 : 40, dense ? 523 : 515};
    add_column(list, 0, "Age", parts[0] * w / total, LVCFMT_LEFT);
    add_column(list, 1, "S", parts[1] * w / total, LVCFMT_CENTER);
    add_column(list, 2, "O", parts[2] * w / total, LVCFMT_CENTER);
    add_column(list, 3, "     Financial Event Description", parts[3] * w / total, LVCFMT_LEFT);
    describe_scenario_events(parent, nullptr);
    return list;
}

void show_scenario_pane_controls(WindowHandle, int show) {
    show_controls(SCENARIO_PANE_CONTROLS, SCENARIO_PANE_CONTROL_COUNT, show);
}

void show_results_pane_controls(WindowHandle, int show) {
    show_controls(RESULTS_PANE_CONTROLS, RESULTS_PANE_CONTROL_COUNT, show);
}

void layout_results_pane(WindowHandle window, WindowHandle pane_handle) {
    HWND pane = as_window(pane_handle);
    if (!pane) return;
    int width, height;
    place_list_pane(as_window(window), pane, 10, &width, &height);
    height -= 5;
    MoveWindow(pane, 5, g_toolbar_height + g_tab_header_height, width, height, TRUE);
    bool dense = g_screen_dpi > 96;
    if (g_results_list_view)
        MoveWindow(as_window(g_results_list_view), 10, dense ? 18 : 10, g_pane_width - 15, height - 115, TRUE);
    int row_y = height - 35;
    int x = width / 2 - 310;
    const int buttons[5] = {103, 104, 110, 121, 105};
    const int widths[5] = {60, 60, 170, 170, 60};
    for (int i = 0; i < 5; ++i) {
        place(pane, buttons[i], x, row_y, widths[i], 28);
        x += widths[i] + (dense ? 14 : 10);
    }
    place(pane, 119, width - 150, row_y, 50, 28);
    place(pane, 120, width - 95, row_y + 4, 40, 20);
    int age = g_goto_age;
    int start = static_cast<int>(g_scenario_settings.start_age), end = static_cast<int>(g_scenario_settings.end_age);
    if (age < start) age = start;
    if (age > end) age = end;
    char text[16];
    std::snprintf(text, sizeof text, "%3d", age);
    SetDlgItemTextA(pane, 120, text);
    place(pane, 114, 200, height - 95, 90, 20);
    place(pane, 118, 200, height - 80, 120, 20);
    place(pane, 805, 200, height - 65, 240, 20);
    place(pane, 107, width - 90, height - 95, 70, 24);
    place(pane, 112, width - 90, height - 65, 70, 24);
    place(pane, 102, 10, height - 95, 180, 24);
    place(pane, 111, 10, height - 65, 180, 24);
    set_net_worth_lines(pane);
    highlight_tab(3);
    show_results_pane_controls(pane, 1);
}

void layout_scenario_pane(WindowHandle window) {
    HWND pane = as_window(g_event_list_pane);
    if (!pane) return;
    int width, height;
    place_list_pane(as_window(window), pane, 20, &width, &height);
    if (g_event_list_view) MoveWindow(as_window(g_event_list_view), 10, 0, g_pane_width - 20, height - 112, TRUE);
    place(pane, 108, 10, height - 108, 320, 16);
    place(pane, 110, 10, height - 92, 320, 16);
    place(pane, 906, 340, height - 108, 110, 16);
    place(pane, 907, 450, height - 108, 160, 16);
    for (int i = 0; i < 6; ++i) place(pane, 900 + i, 340 + i * 26, height - 90, 24, 20);
    place(pane, 555, 500, height - 90, 20, 20);
    // The net-worth lines right of the buttons: label and figure side by side, the group used below.
    place(pane, 801, 430, height - 72, 150, 16);
    place(pane, 803, 580, height - 72, 90, 16);
    place(pane, 802, 430, height - 56, 150, 16);
    place(pane, 804, 580, height - 56, 90, 16);
    place(pane, 805, 430, height - 40, 230, 16);
    place(pane, 113, 10, height - 72, 200, 16);
    place(pane, 111, 220, height - 72, 200, 16);
    int x = 10;
    const int buttons[7] = {102, 103, 105, 104, 107, 109, 106};
    for (int id : buttons) {
        place(pane, id, x, height - 28 - 24, 48, 28);
        x += 58;
    }
    set_net_worth_lines(pane);
    // The group shown: its name, or the default name of a name shorter than 3 characters.
    int group = g_scenario_options.current_group;
    if (group < 0 || group >= SCENARIO_GROUP_COUNT) group = 0;
    char label[32];
    std::snprintf(label, sizeof label, "%.20s", g_scenario_options.group_names[group]);
    if (std::strlen(label) < 3) {
        if (group == 0)
            std::snprintf(label, sizeof label, "Base Line");
        else
            std::snprintf(label, sizeof label, "Scenario Group %d", group);
    }
    SetDlgItemTextA(pane, 907, label);
    highlight_tab(2);
    show_scenario_pane_controls(pane, 1);
}

void layout_accounts_pane(WindowHandle window) {
    HWND pane = as_window(g_accounts_pane);
    if (!pane) return;
    int width, height;
    place_list_pane(as_window(window), pane, 20, &width, &height);
    if (g_accounts_list_view) MoveWindow(as_window(g_accounts_list_view), 10, 0, g_pane_width - 20, height - 100, TRUE);
    // Two rows between the list and the buttons and one below them, so that no text lies under a button:
    // hint, selection and sort box on the left, the counts in the middle, the net-worth lines on the right.
    const int rows[3] = {height - 96, height - 80, height - 34};
    place(pane, 600, 10, rows[0], 200, 16);
    place(pane, 604, 10, rows[1], 110, 16);
    place(pane, 111, 120, rows[1], 100, 16);
    place(pane, 107, 10, rows[2], 190, 16);
    place(pane, 601, 225, rows[0], 120, 16);
    place(pane, 108, 345, rows[0], 60, 16);
    place(pane, 602, 225, rows[1], 120, 16);
    place(pane, 110, 345, rows[1], 80, 16);
    place(pane, 603, 225, rows[2], 120, 16);
    place(pane, 113, 345, rows[2], 60, 16);
    const int worth = width - 225 > 430 ? width - 225 : 430;
    place(pane, 801, worth, rows[0], 145, 16);
    place(pane, 803, worth + 145, rows[0], 80, 16);
    place(pane, 802, worth, rows[1], 145, 16);
    place(pane, 804, worth + 145, rows[1], 80, 16);
    place(pane, 805, worth, rows[2], 225, 16);
    int x = 10;
    const int buttons[6] = {103, 104, 109, 106, 112, 105};
    for (int id : buttons) {
        place(pane, id, x, height - 38 - 28, 48, 28);
        x += 58;
    }
    set_net_worth_lines(pane);
    highlight_tab(1);
}
