// The Reports viewer as Windows shows it: the report's page file in an owner-drawn list view, the selected
// row's first cell, the right-click drill-down, the rate-step keys, and closing.
#include "planner/reports/report_viewer.h"

#include "planner/model/run_state.h"
#include "planner/reports/drill_dialog_steps.h"
#include "planner/model/report_table.h"
#include "planner/model/report_ids.h"
#include "planner/reports/report_pages.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/reports/report_steps.h"
#include "planner/reports/report_viewer_steps.h"
#include "planner/model/report_state.h"
#include "planner/reports/viewer_list.h"
#include "planner/model/command_ids.h"
#include "planner/model/win32/dialog_frame.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "common/helpers/window_centring.h"
#include "platform/win32/control_text.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>
#include <commctrl.h>

namespace {

constexpr int LABEL = VIEWER_LABEL;
constexpr int SELECTED_FIELD = VIEWER_SELECTED_FIELD;
constexpr int HINT = 6;
constexpr int WITHHELD_NOTE = 7;
constexpr int PRINT_BUTTON = VIEWER_PRINT_BUTTON;
constexpr int HELP_BUTTON = VIEWER_HELP_BUTTON;

HWND g_report_list = nullptr;

bool has_drill_hint(std::int32_t report) {
    return report == 891 || report == 892 || report == 893 || report == 895 || report == 899 || report == 917 ||
           report == 928;
}

void place(HWND dialog, int id, int x, int y, int width, int height) {
    if (HWND control = GetDlgItem(dialog, id)) MoveWindow(control, x, y, width, height, TRUE);
}

void lay_out_controls(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    int bottom = client.bottom;
    int width = client.right - client.left;
    std::int32_t report = g_current_report_id;
    if (report == REPORT_CASH_FLOW) {
        SetDlgItemTextA(dialog, LABEL, "Selected Item:");
        place(dialog, LABEL, 3, bottom - 43, 140, 20);
        place(dialog, SELECTED_FIELD, 78, bottom - 43, 230, 20);
    } else if (report == REPORT_ASSET_ALLOCATION_BY_ACCOUNT) {
        SetDlgItemTextA(dialog, LABEL, "Selected Account:");
        place(dialog, LABEL, 3, bottom - 43, 160, 20);
        place(dialog, SELECTED_FIELD, 93, bottom - 43, 230, 20);
    } else {
        SetDlgItemTextA(dialog, LABEL, g_show_years ? "Selected Year:" : "Selected Age:");
        place(dialog, LABEL, 3, bottom - 40, 140, 20);
        place(dialog, SELECTED_FIELD, 78, bottom - 40, 50, 20);
    }
    place(dialog, IDOK, width / 2 - 65, bottom - 25, 60, 20);
    place(dialog, PRINT_BUTTON, width / 2 + 5, bottom - 25, g_scenario_options.external_report_viewer == 1 ? 120 : 60, 20);
    if (has_drill_hint(report) && !g_in_out_by_groups) {
        SetDlgItemTextA(dialog, HINT, "Right click value to see components.");
        // The hint as wide as its text needs (180 at the least), the "?" right after it.
        const int text = control_text_width(dialog, HINT) + 4;
        const int hint = text > 180 ? text : 180;
        place(dialog, HINT, 3, bottom - 55, hint, 20);
        place(dialog, HELP_BUTTON, 3 + hint + 1, bottom - 55, 14, 20);
        ShowWindow(GetDlgItem(dialog, HELP_BUTTON), SW_SHOW);
    } else {
        SetDlgItemTextA(dialog, HINT, " ");
        ShowWindow(GetDlgItem(dialog, HELP_BUTTON), SW_HIDE);
    }
    bool note = g_taxes_withheld && (report == 892 || report == 897 || report == 930 || report == 921);
    SetDlgItemTextA(dialog, WITHHELD_NOTE, note ? "** This value may include withheld taxes." : "");
    place(dialog, WITHHELD_NOTE, 3, bottom - 25, 250, 16);
}

// Reads the page file into the list, makes a new list view with its columns and rows.
void load_report_list(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    int usable = client.right - client.left - 20;
    HDC dc = GetDC(dialog);
    DrawSurface* measure = make_gdi_surface(dc);
    int loaded = load_viewer_list(g_current_report_id, measure, usable);
    free_draw_surface(measure);
    ReleaseDC(dialog, dc);
    if (!loaded) return;
    if (g_report_list) DestroyWindow(g_report_list);
    const DWORD style =
        WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_OWNERDATA;
    g_report_list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", style, client.left + 10, client.top + 10, client.right - 20, client.bottom - 70, dialog,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!g_report_list) return;
    SendMessageA(g_report_list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    lay_out_controls(dialog);
    const ViewerList& list = g_viewer_list;
    for (int i = 0; i < list.column_count; ++i) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = g_current_report_id == REPORT_CASH_FLOW ? LVCFMT_CENTER : LVCFMT_RIGHT;
        if (i == 0) column.fmt = LVCFMT_LEFT;
        column.cx = list.widths[i];
        column.pszText = const_cast<char*>(list.titles[i]);
        if (SendMessageA(g_report_list, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column)) < 0) return;
    }
    // A virtual list: the rows stay in the viewer's list, which answers for the cells the control asks about.
    SendMessageA(g_report_list, LVM_SETITEMCOUNT, list.row_count, 0);
}

// The text of a cell the list asks for.
void answer_cell(NMLVDISPINFOA& info) {
    LVITEMA& item = info.item;
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
    const ViewerList& list = g_viewer_list;
    const bool cell = item.iItem >= 0 && item.iItem < list.row_count && item.iSubItem >= 0 &&
                      item.iSubItem < list.column_count;
    lstrcpynA(item.pszText, cell ? list.cells[item.iItem][item.iSubItem] : "", item.cchTextMax);
}

void select_row(int row) {
    if (!g_report_list) return;
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(g_report_list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    SetFocus(g_report_list);
}

void initialise_viewer(HWND dialog) {
    EnableWindow(GetDlgItem(dialog, SELECTED_FIELD), TRUE);
    std::int32_t report = g_current_report_id;
    bool one_account = report == REPORT_ACCOUNT_IN_OUT || report == REPORT_ACCOUNT_GAINS_TAXES;
    EnableWindow(GetDlgItem(dialog, PRINT_BUTTON), report_has_steps(report) || one_account);
    char title[200];
    start_report_viewer(dialog, title, sizeof title);
    SetWindowTextA(dialog, title);
    // The page file is read after the report's open step has written it.
    load_report_list(dialog);
    select_row(0);
}

void close_viewer(HWND dialog) {
    close_report_viewer_state();
    if (g_report_list) {
        DestroyWindow(g_report_list);
        g_report_list = nullptr;
    }
    EndDialog(dialog, 1);
    repaint_main_frame();
}

void draw_list_row(HWND dialog, const DRAWITEMSTRUCT& item) {
    RECT client;
    GetClientRect(dialog, &client);
    DrawSurface* surface = make_gdi_surface(item.hDC);
    if (!surface) return;
    int row = static_cast<int>(item.itemID);
    bool selected = (item.itemState & ODS_SELECTED) != 0;
    DrawRect rect{item.rcItem.left, item.rcItem.top, item.rcItem.left + client.right, item.rcItem.bottom};
    paint_viewer_row(surface, rect, row, selected, g_current_report_id);
    free_draw_surface(surface);
    if (selected && row >= 0 && row < g_viewer_list.row_count) {
        char text[VIEWER_CELL_SIZE];
        copy_text(text, g_viewer_list.cells[row][0]);
        if (g_current_report_id == REPORT_CASH_FLOW) trim_field_text(text);
        SetDlgItemTextA(dialog, SELECTED_FIELD, text);
    }
}

void drill_clicked_cell(HWND dialog) {
    if (!g_report_list) return;
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(g_report_list, &cursor);
    LVHITTESTINFO hit = {};
    hit.pt = cursor;
    SendMessageA(g_report_list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (hit.iItem < 0 || hit.iItem >= g_viewer_list.row_count) return;
    select_row(hit.iItem);
    // The label column of the accounts incoming/outgoing report prints the year's breakdown.
    if (hit.iSubItem == 0 && report_has_year_breakdown(g_current_report_id)) {
        SetDlgItemTextA(dialog, SELECTED_FIELD, g_viewer_list.cells[hit.iItem][0]);
        REPORT_VIEWER_STEPS.command(dialog, VIEWER_BREAKDOWN_COMMAND, 0);
        return;
    }
    g_drill_active = 0;
    if (!viewer_drill_target(g_current_report_id, hit.iSubItem, g_viewer_list.cells[hit.iItem][0])) return;
    show_drill1_dialog(GetModuleHandleA(nullptr), dialog);
}

void rate_step_key(WORD key) {
    int command = key == VK_OEM_PLUS ? CMD_RATES_UP
                  : key == VK_OEM_MINUS ? CMD_RATES_DOWN
                  : key == VK_OEM_PERIOD ? CMD_RATES_991
                  : key == VK_OEM_2 ? CMD_RATES_RESTORE
                                     : 0;
    if (!command) return;
    g_viewer_refresh_blocked = 0;
    SendMessageA(static_cast<HWND>(main_window_handle()), WM_COMMAND, command, 0);
}

INT_PTR CALLBACK report_viewer_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        center_window(dialog);
        initialise_viewer(dialog);
        return FALSE;
    case WM_SIZE:
        if (g_report_viewer_open) {
            load_report_list(dialog);
            InvalidateRect(dialog, nullptr, TRUE);
        }
        return TRUE;
    case WM_MOVE:
        repaint_main_frame();
        return FALSE;
    case WM_DRAWITEM:
        draw_list_row(dialog, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header->hwndFrom != g_report_list) return FALSE;
        if (header->code == LVN_GETDISPINFOA) answer_cell(*reinterpret_cast<NMLVDISPINFOA*>(lparam));
        if (header->code == LVN_ODFINDITEMA) SetWindowLongPtrA(dialog, DWLP_MSGRESULT, -1);
        if (header->code == NM_RCLICK) drill_clicked_cell(dialog);
        if (header->code == LVN_KEYDOWN) rate_step_key(reinterpret_cast<const NMLVKEYDOWN*>(lparam)->wVKey);
        return TRUE;
    }
    case WM_CLOSE:
        close_viewer(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
        case IDCANCEL: close_viewer(dialog); return TRUE;
        case PRINT_BUTTON: print_shown_report(dialog); return TRUE;
        case VIEWER_REFRESH_COMMAND: initialise_viewer(dialog); return TRUE;
        case HELP_BUTTON: REPORT_VIEWER_STEPS.command(dialog, HELP_BUTTON, 0); return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}

}  // namespace

std::intptr_t open_report_viewer_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, report_viewer_proc);
}
