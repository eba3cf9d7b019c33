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
#include "platform/win32/control_text.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

HWND as_window(WindowHandle w) { return static_cast<HWND>(w); }

int main_client_width() {
    RECT client = {};
    GetClientRect(as_window(g_main_window), &client);
    return client.right;
}

// extra_style LVS_OWNERDATA makes a virtual list, whose rows the result sink keeps (it reserves none here).
HWND create_list_view(HWND parent, HINSTANCE instance, int x, int y, int width, int height, DWORD extra_style) {
    HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                                WS_CHILD | WS_BORDER | LVS_REPORT | LVS_OWNERDRAWFIXED | extra_style, x, y, width,
                                height, parent, nullptr, instance, nullptr);
    if (!list) return nullptr;
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    if (!(extra_style & LVS_OWNERDATA)) SendMessageA(list, LVM_SETITEMCOUNT, 1000, 0);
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

// The width control `id` needs for its text in its own font, plus padding; at least `least`.
int fitted_width(ControlTextMeasure& measure, int id, int padding, int least) {
    if (!GetDlgItem(measure.window, id)) return least;
    const int width = measured_control_text_width(measure, id) + padding;
    return width > least ? width : least;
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
const int RESULTS_PANE_CONTROLS[] = {103, 104, 110, 121, 105, 119, 120, RESULTS_AGE_UP_DOWN, 114, 118, 805, 107, 112, 102, 111};
const int RESULTS_PANE_CONTROL_COUNT = sizeof RESULTS_PANE_CONTROLS / sizeof RESULTS_PANE_CONTROLS[0];

WindowHandle create_results_list(WindowHandle parent, void* instance, int x, int y, int width, int height) {
    HWND list = create_list_view(as_window(parent), static_cast<HINSTANCE>(instance), x, y, width, height,
                                 LVS_SINGLESEL | LVS_OWNERDATA);
    g_results_list = list;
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

// The up-down beside the Go To age, over the scenario's ages; it writes its position into the field. Its id is
// its own: 121 is "Run with random group rates".
void place_age_up_down(HWND pane, int start, int end, int age) {
    HWND field = GetDlgItem(pane, 120);
    if (!field) return;
    HWND spin = GetDlgItem(pane, RESULTS_AGE_UP_DOWN);
    if (!spin) {
        HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(pane, GWLP_HINSTANCE));
        spin = CreateWindowExA(0, UPDOWN_CLASSA, "",
                               WS_CHILD | WS_VISIBLE | WS_BORDER | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_SETBUDDYINT |
                                   UDS_NOTHOUSANDS,
                               0, 0, 0, 0, pane, reinterpret_cast<HMENU>(static_cast<INT_PTR>(RESULTS_AGE_UP_DOWN)),
                               instance, nullptr);
        if (!spin) return;
    }
    SendMessageA(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(field), 0);   // placed against the field again
    SendMessageA(spin, UDM_SETRANGE32, start, end);
    SendMessageA(spin, UDM_SETPOS32, 0, age);
}

void layout_results_pane(WindowHandle window, WindowHandle pane_handle) {
    HWND pane = as_window(pane_handle);
    if (!pane) return;
    int width, height;
    place_list_pane(as_window(window), pane, 15, &width, &height);
    bool dense = g_screen_dpi > 96;
    const int gap = dense ? 8 : 6;
    // The list leaves room above it for the "Total Assets" caption over the account columns, and ends above
    // the box of the level of detail.
    const int list_top = dense ? 18 : 16;
    if (g_results_list) {
        HWND list = as_window(g_results_list);
        int list_width = std::min(g_pane_width - 15, width - 20);
        MoveWindow(list, 10, list_top, list_width, height - 105 - list_top, TRUE);
        // The "Total Assets" caption and its line follow the columns as the rows are painted.
    }
    // The texts first: the widths below are measured on them.
    set_net_worth_lines(pane);
    int age = g_go_to_age;
    int start = static_cast<int>(g_scenario_settings.start_age), end = static_cast<int>(g_scenario_settings.end_age);
    if (age < start) age = start;
    if (age > end) age = end;
    char text[16];
    std::snprintf(text, sizeof text, "%3d", age);
    SetDlgItemTextA(pane, 120, text);

    // Three rows under the list: the reruns, the level of detail and the moves on the two upper ones, the
    // buttons of the whole run and Go To along the bottom. Every control is as wide as its text needs, the
    // texts measured on one context of the pane.
    ControlTextMeasure measure = begin_control_text_measure(pane);
    const int top_row = height - 100, middle_row = height - 70, bottom_row = height - 36;
    const int left = std::max(fitted_width(measure, 102, 16, 180), fitted_width(measure, 111, 16, 180));
    place(pane, 102, 10, top_row, left, 24);
    place(pane, 111, 10, middle_row, left, 24);

    // The level of detail: "Low", the four radio buttons, "High" and "?" inside its box.
    const int box_x = 10 + left + gap + 4;
    int x = box_x + 8;
    const int inner = top_row + 18;
    const int low = fitted_width(measure, 115, 4, 16);
    place(pane, 115, x, inner + 3, low, 14);
    x += low + 2;
    for (int id = 124; id <= 127; ++id) {
        place(pane, id, x, inner + 2, 16, 16);
        x += 18;
    }
    const int high = fitted_width(measure, 116, 4, 16);
    place(pane, 116, x + 2, inner + 3, high, 14);
    x += 2 + high + gap;
    place(pane, 555, x, inner, 20, 20);
    x += 20 + 8;
    const int box_width = std::max(x - box_x, fitted_width(measure, 114, 24, 0));
    place(pane, 114, box_x, top_row - 4, box_width, middle_row + 24 - (top_row - 4));

    // Top and Bottom at the right; the check box and the group line between them and the box.
    const int move = std::max(fitted_width(measure, 112, 16, 70), fitted_width(measure, 107, 16, 70));
    const int move_x = width - 10 - move;
    place(pane, 107, move_x, top_row, move, 24);
    place(pane, 112, move_x, middle_row, move, 24);
    const int side_x = box_x + box_width + gap + 4;
    place(pane, 118, side_x, top_row + 2, fitted_width(measure, 118, 24, 80), 20);

    // Along the bottom the run's buttons from the left and Go To with its age at the right; where they cannot
    // share the row, Go To moves up beside Bottom.
    const int buttons[5] = {103, 104, 110, 121, 105};
    x = 10;
    for (int id : buttons) {
        int w = fitted_width(measure, id, 12, 44);
        place(pane, id, x, bottom_row, w, 28);
        x += w + gap;
    }
    const int go_to = fitted_width(measure, 119, 12, 44);
    const int go_to_group = go_to + 4 + 40;
    int go_x = width - 10 - go_to_group, go_y = bottom_row + 2, label_right = move_x - gap;
    if (go_x < x) {
        go_x = move_x - gap - go_to_group;
        go_y = middle_row;
        label_right = go_x - gap;
    }
    place(pane, 119, go_x, go_y, go_to, 24);
    place(pane, 120, go_x + go_to + 4, go_y + 2, 40, 20);
    place_age_up_down(pane, start, end, age);
    place(pane, 805, side_x, middle_row + 4, label_right - side_x, 16);
    end_control_text_measure(measure);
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
