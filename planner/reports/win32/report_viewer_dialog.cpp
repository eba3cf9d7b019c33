// The Reports viewer as Windows shows it: the report's page file in an owner-drawn list view, the selected
// row's first cell, the right-click drill-down, the rate-step keys, and closing.
#include "planner/reports/report_viewer.h"

#include "planner/model/run_state.h"
#include "planner/engine/result_lines.h"
#include "planner/reports/drill_dialog_steps.h"
#include "planner/model/report_table.h"
#include "planner/model/report_ids.h"
#include "planner/reports/report_columns_graph.h"
#include "planner/reports/report_pages.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/reports/report_steps.h"
#include "planner/reports/report_viewer_steps.h"
#include "planner/model/report_state.h"
#include "planner/reports/viewer_list.h"
#include "planner/model/command_ids.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/win32/dialog_frame.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "common/helpers/window_centring.h"
#include "platform/win32/control_text.h"
#include "platform/result_sink.h"
#include "platform/win32/drawing_gdi.h"

#include <cstdio>

#include <windows.h>
#include <commctrl.h>

namespace {

constexpr int LABEL = VIEWER_LABEL;
constexpr int SELECTED_FIELD = VIEWER_SELECTED_FIELD;
constexpr int HINT = 6;
constexpr int WITHHELD_NOTE = 7;
constexpr int PRINT_BUTTON = VIEWER_PRINT_BUTTON;
constexpr int HELP_BUTTON = VIEWER_HELP_BUTTON;
constexpr int GRAPH_BUTTON = VIEWER_GRAPH_BUTTON;

// The list view the load made.
HWND list_view() { return static_cast<HWND>(g_report_list); }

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
    // Above 96 pixels an inch the label texts take their own widths and the fields start further right.
    const bool high = g_screen_dpi > 96;
    std::int32_t report = g_current_report_id;
    // The label and the field beside it: the field starts where the layout puts it, or after the label's
    // text where that is wider, so the field never covers the label's end.
    int label_y = bottom - 40, label_width = high ? 90 : 140, label_height = high ? 16 : 20;
    int field_x = high ? 93 : 78, field_width = 50;
    if (report == REPORT_CASH_FLOW) {
        SetDlgItemTextA(dialog, LABEL, "Selected Item:");
        label_y = bottom - 43, label_width = high ? 90 : 140, label_height = 20;
        field_x = high ? 98 : 78, field_width = high ? 240 : 230;
    } else if (report == REPORT_ASSET_ALLOCATION_BY_ACCOUNT) {
        SetDlgItemTextA(dialog, LABEL, "Selected Account:");
        label_y = bottom - 43, label_width = high ? 120 : 160, label_height = 20;
        field_x = high ? 128 : 93, field_width = 230;
    } else {
        SetDlgItemTextA(dialog, LABEL, g_show_years ? "Selected Year:" : "Selected Age:");
    }
    const int label_end = 3 + control_text_width(dialog, LABEL) + 4;
    if (field_x < label_end) field_x = label_end;
    place(dialog, LABEL, 3, label_y, label_width < field_x - 3 ? label_width : field_x - 3, label_height);
    place(dialog, SELECTED_FIELD, field_x, label_y, field_width, label_height);
    place(dialog, IDOK, width / 2 - 65, bottom - 25, 60, 20);
    const int print_width = g_scenario_options.external_report_viewer == 1 ? 120 : 60;
    place(dialog, PRINT_BUTTON, width / 2 + 5, bottom - 25, print_width, 20);
    place(dialog, GRAPH_BUTTON, width / 2 + 15 + print_width, bottom - 25, 60, 20);
    ShowWindow(GetDlgItem(dialog, GRAPH_BUTTON), report_columns_graphable(report) ? SW_SHOW : SW_HIDE);
    if (has_drill_hint(report) && !g_in_out_by_groups) {
        SetDlgItemTextA(dialog, HINT, "Right click value to see components.");
        // The hint as wide as its text needs (180 at the least, 230 above 96 dots per inch), the "?" right after it.
        const int least = high ? 230 : 180;
        const int text = control_text_width(dialog, HINT) + 4;
        const int hint = text > least ? text : least;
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

// A column's heading as the list shows it: a chosen column (to be graphed) is marked with "* ".
void heading_text(int column, char* out, std::size_t size) {
    std::snprintf(out, size, "%s%s", viewer_column_chosen(column) ? "* " : "", g_viewer_list.titles[column]);
}

void mark_chosen_headings() {
    if (!list_view()) return;
    for (int i = 1; i < g_report_list_column_count; ++i) {
        char text[VIEWER_TITLE_SIZE + 4];
        heading_text(i, text, sizeof text);
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        SendMessageA(list_view(), LVM_SETCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
    }
}

// Reads the rows of the same page file; the list is virtual: the rows stay in the viewer's list, which
// answers for the cells the control asks about.
void fill_report_list_rows() {
    fill_viewer_rows(g_current_report_id);
    if (list_view()) SendMessageA(list_view(), LVM_SETITEMCOUNT, g_viewer_list.row_count, 0);
}

// Reads the page file's header into the columns, makes a new list view, lays the viewer out, inserts the
// columns and then reads the rows.
void load_report_list(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    int usable = client.right - client.left - 20;
    HDC dc = GetDC(dialog);
    DrawSurface* measure = make_gdi_surface(dc);
    int loaded = load_viewer_columns(g_current_report_id, measure, usable);
    free_draw_surface(measure);
    ReleaseDC(dialog, dc);
    // A page file that cannot be read keeps the old list, but the controls below it still follow the report
    // and the window's size.
    if (!loaded) {
        lay_out_controls(dialog);
        return;
    }
    if (list_view()) DestroyWindow(list_view());
    g_report_list = nullptr;
    record_viewer_list_width(usable);
    const DWORD style =
        WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_OWNERDATA;
    g_report_list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "", style, client.left + 10, client.top + 10,
                                    client.right - 20, client.bottom - 70, dialog, nullptr, GetModuleHandleA(nullptr),
                                    nullptr);
    if (!list_view()) return;
    SendMessageA(list_view(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    lay_out_controls(dialog);
    for (int i = 0; i < g_report_list_column_count; ++i) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = g_current_report_id == REPORT_CASH_FLOW ? LVCFMT_CENTER : LVCFMT_RIGHT;
        if (i == 0) column.fmt = LVCFMT_LEFT;
        column.cx = g_report_list_widths[i];
        char heading[VIEWER_TITLE_SIZE + 4];
        heading_text(i, heading, sizeof heading);
        column.pszText = heading;
        if (SendMessageA(list_view(), LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column)) < 0) return;
    }
    fill_report_list_rows();
}

// The text of a cell the list asks for.
void answer_cell(NMLVDISPINFOA& info) {
    LVITEMA& item = info.item;
    if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
    const ViewerList& list = g_viewer_list;
    const bool cell = item.iItem >= 0 && item.iItem < list.row_count && item.iSubItem >= 0 &&
                      item.iSubItem < g_report_list_column_count;
    lstrcpynA(item.pszText, cell ? list.cells[item.iItem][item.iSubItem] : "", item.cchTextMax);
}

void select_row(int row) {
    if (!list_view()) return;
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list_view(), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    SetFocus(list_view());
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
    after_report_viewer_load();
    select_row(0);
}

// On a screen of 120 pixels an inch or more the dialog keeps its place and takes its client width less 20
// and three quarters of its client height.
void fit_to_screen_dpi(HWND dialog) {
    if (g_screen_dpi < 120) return;
    RECT client;
    GetClientRect(dialog, &client);
    SetWindowPos(dialog, nullptr, 0, 0, client.right - 20, client.bottom * 3 / 4, SWP_NOMOVE | SWP_NOZORDER);
}

void set_small_icon(HWND dialog) {
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), "kqplan2");
    if (icon) SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

// A click on a column's heading chooses it (alone, or added or taken away with Ctrl) for the graph.
void heading_clicked(int column) {
    if (!report_columns_graphable(g_current_report_id)) return;
    if (choose_viewer_column(column, GetKeyState(VK_CONTROL) < 0)) mark_chosen_headings();
}

void graph_pressed(HWND dialog) {
    char title[200] = "";
    GetWindowTextA(dialog, title, sizeof title);
    graph_chosen_columns(dialog, title);
}

// The row clicked: remembered, selected, and its first cell kept.
void row_clicked(bool double_click) {
    if (!list_view()) return;
    int row = static_cast<int>(SendMessageA(list_view(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (row < 0) return;
    g_viewer_selected_item = row;
    if (double_click) return;
    select_row(row);
    if (row < g_viewer_list.row_count) std::snprintf(g_viewer_click_text, sizeof g_viewer_click_text, "%.30s", g_viewer_list.cells[row][0]);
}

void close_viewer(HWND dialog, bool close_box) {
    if (close_box) close_report_viewer_by_close_box();
    else close_report_viewer_state();
    if (list_view()) {
        DestroyWindow(list_view());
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
    // The columns as wide as the list has them now, after any drag of a divider.
    std::int32_t widths[VIEWER_COLUMNS] = {};
    for (int i = 0; i < g_report_list_column_count && i < VIEWER_COLUMNS; ++i)
        widths[i] = static_cast<std::int32_t>(SendMessageA(list_view(), LVM_GETCOLUMNWIDTH, i, 0));
    paint_viewer_row(surface, rect, row, selected, g_current_report_id, widths);
    free_draw_surface(surface);
    if (selected && row >= 0 && row < g_viewer_list.row_count) {
        g_viewer_drawn_selection = row;
        copy_text(g_viewer_selected_label, g_viewer_list.cells[row][0]);
        if (g_current_report_id == REPORT_CASH_FLOW) trim_field_text(g_viewer_selected_label);
        SetDlgItemTextA(dialog, SELECTED_FIELD, g_viewer_selected_label);
    }
}

void drill_clicked_cell(HWND dialog) {
    if (!list_view()) return;
    POINT cursor;
    GetCursorPos(&cursor);
    ScreenToClient(list_view(), &cursor);
    LVHITTESTINFO hit = {};
    hit.pt = cursor;
    SendMessageA(list_view(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (hit.iItem < 0 || hit.iItem >= g_viewer_list.row_count) return;
    g_viewer_selected_item = hit.iItem;
    select_row(hit.iItem);
    std::snprintf(g_viewer_click_text, sizeof g_viewer_click_text, "%.30s", g_viewer_list.cells[hit.iItem][0]);
    g_drill_column = hit.iSubItem;
    // The label column of the accounts incoming/outgoing report prints the year's breakdown.
    if (hit.iSubItem == 0 && report_has_year_breakdown(g_current_report_id)) {
        // The click is taken in as every right click is (the row's kind, its year and label); the label column
        // itself opens no drill-down.
        viewer_drill_target(g_current_report_id, 0, g_viewer_list.cells[hit.iItem][0]);
        SetDlgItemTextA(dialog, SELECTED_FIELD, g_viewer_list.cells[hit.iItem][0]);
        REPORT_VIEWER_STEPS.command(dialog, VIEWER_BREAKDOWN_COMMAND, 0);
        return;
    }
    // The drill-down's rerun refills the Results list when there is one: it is put back where it stood.
    const bool results = platform_results_list() != nullptr;
    if (results) {
        g_drill_results_top = platform_results_top_line();
        g_drill_restore_results_top = 1;
    }
    g_drill_active = 0;
    if (viewer_drill_target(g_current_report_id, hit.iSubItem, g_viewer_list.cells[hit.iItem][0]))
        show_drill1_dialog(GetModuleHandleA(nullptr), dialog);
    g_drill_active = 0;
    if (results && g_drill_restore_results_top && platform_results_list()) {
        // The last line first, so that the old top line comes to the top of the list.
        if (g_result_line_count > 0) platform_show_results_line(g_result_line_count - 1, 0);
        platform_show_results_line(g_drill_results_top & 0xFFFF, 0);
    }
    g_drill_restore_results_top = 0;
}

void rate_step_key(WORD key) {
    int command = key == VK_OEM_PLUS ? CMD_RATES_STEP_UP
                  : key == VK_OEM_MINUS ? CMD_RATES_STEP_DOWN
                  : key == VK_OEM_PERIOD ? CMD_RATES_RESTORE_ENTERED
                  : key == VK_OEM_2 ? CMD_RATES_CLEAR_STEPS
                                     : 0;
    if (!command) return;
    g_viewer_refresh_blocked = 0;
    SendMessageA(static_cast<HWND>(main_window_handle()), WM_COMMAND, command, 0);
}

INT_PTR CALLBACK report_viewer_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        center_window(dialog);
        g_viewer_drawn_selection = 0;
        initialise_viewer(dialog);
        set_small_icon(dialog);
        fit_to_screen_dpi(dialog);
        return FALSE;
    case WM_SIZE:
        // The Results pane computes again when it is next shown.
        g_recalc_needed = 1;
        if (g_report_viewer_open) {
            load_report_list(dialog);
            select_row(g_viewer_drawn_selection);
            InvalidateRect(dialog, nullptr, TRUE);
        }
        // The load after a size change records the widths of a first layout.
        g_viewer_first_layout = 1;
        return TRUE;
    case WM_MOVE:
        repaint_main_frame();
        InvalidateRect(dialog, nullptr, FALSE);
        raise_open_dialogs();
        return FALSE;
    case WM_DRAWITEM:
        draw_list_row(dialog, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
        // A column divider released: the rows are painted again to the new widths.
        if (list_view() && header->hwndFrom == ListView_GetHeader(list_view()) &&
            (header->code == HDN_ENDTRACKA || header->code == HDN_ENDTRACKW)) {
            InvalidateRect(list_view(), nullptr, TRUE);
            return FALSE;
        }
        if (header->hwndFrom != list_view()) return FALSE;
        if (header->code == LVN_GETDISPINFOA) answer_cell(*reinterpret_cast<NMLVDISPINFOA*>(lparam));
        if (header->code == LVN_ODFINDITEMA) SetWindowLongPtrA(dialog, DWLP_MSGRESULT, -1);
        if (header->code == NM_RCLICK) drill_clicked_cell(dialog);
        if (header->code == NM_CLICK) row_clicked(false);
        if (header->code == NM_DBLCLK) row_clicked(true);
        if (header->code == LVN_KEYDOWN) rate_step_key(reinterpret_cast<const NMLVKEYDOWN*>(lparam)->wVKey);
        if (header->code == LVN_COLUMNCLICK) heading_clicked(reinterpret_cast<const NMLISTVIEW*>(lparam)->iSubItem);
        if (header->code == LVN_ENDLABELEDITA || header->code == LVN_SETDISPINFOA) InvalidateRect(list_view(), nullptr, TRUE);
        return TRUE;
    }
    case WM_CLOSE:
        close_viewer(dialog, true);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
        case IDCANCEL: close_viewer(dialog, false); return TRUE;
        case PRINT_BUTTON: print_shown_report(dialog); return TRUE;
        case GRAPH_BUTTON: graph_pressed(dialog); return TRUE;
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
