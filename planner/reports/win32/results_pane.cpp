// The Results pane as Windows shows it: its buttons rerun the projection into the list and move through the
// ages; rows are painted by the portable row painter.
#include "planner/reports/win32/results_pane.h"

#include "planner/engine/result_lines.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/reports/drill_dialog_steps.h"
#include "planner/model/report_state.h"
#include "planner/reports/results_lines.h"
#include "planner/reports/results_pane_steps.h"
#include "planner/model/child_programs.h"
#include "planner/model/command_ids.h"
#include "planner/model/win32/dialog_frame.h"
#include "planner/model/display_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/windows_version.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>

namespace {

HWND g_pane = nullptr;
HWND g_list = nullptr;
HWND g_modal_pane = nullptr;   // the modal form while it runs
constexpr LPARAM MODAL_FORM = 1;

int row_count() { return g_list ? static_cast<int>(SendMessageA(g_list, LVM_GETITEMCOUNT, 0, 0)) : 0; }

void make_visible(int row) {
    if (g_list && row >= 0) SendMessageA(g_list, LVM_ENSUREVISIBLE, row, FALSE);
}

// The last row first, then the row wanted, which so comes to the top.
void scroll_to_age(int age) {
    make_visible(row_count() - 1);
    if (age >= 0 && age < AGE_TABLE_SIZE) make_visible(g_first_line_of_age[age] & 0xFFFF);
}

void put_list_back() {
    if (g_results_view_mode == 1) make_visible(0);
    else if (g_results_view_mode == 2) scroll_to_age(g_go_to_age);
    else make_visible(row_count() - 1);
}

void set_detail_switches(int level, bool keep_detail) {
    switch (level) {
    case 1: g_summary_mode = 1; g_summary_detail = 0; g_yearly_summary = 0; g_detailed_lines = 0; break;
    case 2: g_summary_mode = 1; g_summary_detail = 1; g_yearly_summary = 0; g_detailed_lines = 0; break;
    case 3: g_summary_mode = 1; if (!keep_detail) g_summary_detail = 0; g_yearly_summary = 0; g_detailed_lines = 0; break;
    case 4: g_summary_mode = 0; g_yearly_summary = 1; g_detailed_lines = 1; break;
    default: g_summary_mode = 1; g_yearly_summary = 0; g_detailed_lines = 0; break;
    }
}

void run_again(HWND pane) {
    run_scenario(pane, 0);
    g_suppress_result_lines = 0;
    put_list_back();
}

void random_run(HWND pane, bool accounts) {
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row) {
        AccountRecord& a = g_accounts[row];
        if (a.slot >= 0 && a.slot < ACCOUNT_COUNT_MAX) g_account_draw_count[a.slot] = 0;
        a.drawn_rate_min = a.random_max_rate;
        a.drawn_rate_max = a.random_min_rate;
        a.drawn_rate_sum = 0;
    }
    g_random_account_rates = accounts ? 1 : 0;
    g_random_group_rates = accounts ? 0 : 1;
    g_suppress_result_lines = 0;
    run_scenario(pane, 0);
    g_random_account_rates = g_random_group_rates = 0;
    put_list_back();
}

void go_to(HWND pane) {
    g_results_view_mode = 2;
    std::int32_t age = 0;
    if (!read_go_to_age(pane, &age)) return;
    g_go_to_age = age;
    int start = static_cast<int>(g_scenario_settings.start_age), end = static_cast<int>(g_scenario_settings.end_age);
    if (age < start) {
        make_visible(row_count() - 1);
        make_visible(0);
    } else if (age > end) {
        make_visible(row_count() - 1);
    } else {
        scroll_to_age(age);
    }
}

int selected_row() { return g_list ? static_cast<int>(SendMessageA(g_list, LVM_GETNEXTITEM, -1, LVNI_SELECTED)) : -1; }

void row_text(int row, char* text, int size) {
    LVITEMA item = {};
    item.iSubItem = 0;
    item.pszText = text;
    item.cchTextMax = size;
    text[0] = '\0';
    SendMessageA(g_list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
}

void clicked() {
    int row = selected_row();
    if (row < 0) return;
    char text[201];
    row_text(row, text, sizeof text);
    results_line_clicked(text);
}

// A line that begins with an age moves the list to it; any other opens its event's editor.
void double_click(HWND pane) {
    int row = selected_row();
    if (row < 0) return;
    char text[201];
    row_text(row, text, sizeof text);
    std::int32_t age = 0;
    char field[16];
    if (results_double_click(pane, row, text, g_screen_dpi > 96, &age, field, sizeof field) !=
        ResultsDoubleClick::age)
        return;
    g_results_view_mode = 2;
    g_go_to_age = age;
    SetDlgItemTextA(pane, 120, field);
    if (HWND main = GetParent(pane)) InvalidateRect(main, nullptr, TRUE);
    scroll_to_age(age);
}

void right_click() {
    int row = selected_row();
    if (row < 0) return;
    char text[201];
    row_text(row, text, sizeof text);
    if (!results_drill_target(text, row, row_count())) return;
    g_drill_results_top = static_cast<std::int32_t>(SendMessageA(g_list, LVM_GETTOPINDEX, 0, 0));
    g_drill_restore_results_top = 1;
    g_drill_from_results = 1;
    show_drill1_dialog(GetModuleHandleA(nullptr), nullptr);
    g_drill_from_results = 0;
    g_drill_active = 0;
    if (g_drill_restore_results_top) {
        make_visible(row_count() - 1);
        make_visible(g_drill_results_top & 0xFFFF);
        g_drill_restore_results_top = 0;
    }
}

// Moves a control of the pane unless it stands there already (a move while rows paint would paint again).
void keep_control_at(HWND pane, int id, int x, int y, int width, int height) {
    HWND control = GetDlgItem(pane, id);
    if (!control) return;
    RECT r = {};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&r), 2);
    if (r.left == x && r.top == y && r.right - r.left == width && r.bottom - r.top == height) return;
    SetWindowPos(control, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The "Total Assets" caption and its etched line follow the account columns (Investment to Equity) of the row
// being painted, wherever the columns were dragged or the list scrolled.
void place_total_assets(const int* lefts, const int* rights) {
    if (!g_pane) return;
    const int a = rights[5] + 10, b = lefts[1] + 12;
    // On XP and 2000 the line and its caption stand a little higher.
    const bool older_windows = g_os_is_xp || g_os_is_2000;
    keep_control_at(g_pane, 776, b, older_windows ? 3 : 6, a > b ? a - b : 1, 1);
    char text[16] = "";
    GetDlgItemTextA(g_pane, 777, text, sizeof text);
    if (std::strcmp(text, "Total Assets") != 0) SetDlgItemTextA(g_pane, 777, "Total Assets");
    keep_control_at(g_pane, 777, a / 2, older_windows ? -2 : 0, 90, g_screen_dpi > 96 ? 14 : 11);
}

void draw_row(const DRAWITEMSTRUCT& item) {
    if (item.hwndItem != g_list) return;
    int row = static_cast<int>(item.itemID);
    char text[201];
    row_text(row, text, sizeof text);
    int lefts[RESULTS_COLUMNS], rights[RESULTS_COLUMNS];
    for (int c = 0; c < RESULTS_COLUMNS; ++c) {
        RECT r = {};
        r.top = c;
        r.left = LVIR_BOUNDS;
        SendMessageA(g_list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&r));
        lefts[c] = r.left;
        rights[c] = r.left + static_cast<int>(SendMessageA(g_list, LVM_GETCOLUMNWIDTH, c, 0));
    }
    place_total_assets(lefts, rights);
    DrawSurface* surface = make_gdi_surface(item.hDC);
    if (!surface) return;
    DrawRect rect{item.rcItem.left, item.rcItem.top, item.rcItem.right * 2, item.rcItem.bottom};
    paint_results_row(surface, rect, lefts, rights, text, row, (item.itemState & ODS_SELECTED) != 0);
    free_draw_surface(surface);
}

INT_PTR CALLBACK oschedule_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        g_quiet = 0;
        int level = g_scenario_options.detail_level;
        int radio = level >= 1 && level <= 4 ? 123 + level : 126;
        CheckRadioButton(pane, 124, 127, radio);
        set_detail_switches(level, false);
        CheckDlgButton(pane, 118, g_account_summary ? BST_CHECKED : BST_UNCHECKED);
        adopt_results_pane(pane);
        if (lparam == MODAL_FORM) {
            g_modal_pane = pane;
            SetWindowTextA(pane, "Results");
        }
        return TRUE;
    }
    case WM_DRAWITEM: draw_row(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)); return TRUE;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
        const HWND columns = g_list ? reinterpret_cast<HWND>(SendMessageA(g_list, LVM_GETHEADER, 0, 0)) : nullptr;
        if (header->hwndFrom == columns && columns && (header->code == HDN_ENDTRACKA || header->code == HDN_ENDTRACKW)) {
            InvalidateRect(g_list, nullptr, TRUE);   // a column divider released: the rows are painted anew
            return TRUE;
        }
        if (header->hwndFrom != g_list) return TRUE;
        if (header->code == NM_CLICK) clicked();
        else if (header->code == NM_DBLCLK) double_click(pane);
        else if (header->code == NM_RCLICK) right_click();
        else if (header->code == HDN_ENDTRACKA || header->code == HDN_ENDTRACKW || header->code == LVN_COLUMNCLICK ||
                 header->code == LVN_ENDLABELEDITA || header->code == LVN_ENDLABELEDITW ||
                 header->code == LVN_SETDISPINFOA || header->code == LVN_SETDISPINFOW)
            InvalidateRect(g_list, nullptr, TRUE);   // the owner-drawn rows are painted anew
        return TRUE;
    }
    case WM_DESTROY: forget_results_pane(pane); return FALSE;
    case WM_SIZE: InvalidateRect(pane, nullptr, TRUE); return TRUE;
    case WM_VSCROLL:
        g_go_to_age = HIWORD(wparam);
        scroll_to_age(g_go_to_age);
        return TRUE;
    case WM_PAINT: raise_open_dialogs(); return FALSE;   // open dialogs stay above the pane
    case WM_SETFOCUS: return results_pane_busy() ? TRUE : FALSE;
    case WM_COMMAND: {
        if (results_pane_busy()) return TRUE;
        int id = LOWORD(wparam);
        switch (id) {
        case 111: run_again(pane); return TRUE;
        case 102: {
            const int rerun = results_edit_initial_values();
            put_list_back();
            if (rerun) run_again(pane);
            return TRUE;
        }
        case 105: show_results_help(pane); return TRUE;
        case 118:
            g_account_summary = !g_account_summary;
            CheckDlgButton(pane, 118, g_account_summary ? BST_CHECKED : BST_UNCHECKED);
            run_again(pane);
            return TRUE;
        case 124: case 125: case 126: case 127:
            set_detail_switches(id - 123, id == 126);
            if (IsDlgButtonChecked(pane, id) == BST_CHECKED) g_scenario_options.detail_level = id - 123;
            run_again(pane);
            return TRUE;
        case 104: PostMessageA(GetParent(pane), WM_COMMAND, CMD_PRINT_RESULTS_SCREEN, 0); return TRUE;
        case 110: random_run(pane, true); return TRUE;
        case 121: random_run(pane, false); return TRUE;
        case 103: save_results(pane); return TRUE;
        case 107: g_results_view_mode = 1; make_visible(0); return TRUE;
        case 112: g_results_view_mode = 0; make_visible(row_count() - 1); return TRUE;
        case 119: go_to(pane); return TRUE;
        case 555: {
            char line[300];
            if (help_viewer_command_line("Level of Detail", line, sizeof line)) start_child_program(line);
            return TRUE;
        }
        case IDCANCEL:
            // The modal form ends by its close box or Escape; the tab's pane has no end.
            if (pane == g_modal_pane) EndDialog(pane, 0);
            return TRUE;
        default: return FALSE;
        }
    }
    default: return FALSE;
    }
}

}  // namespace

WindowHandle create_results_pane(WindowHandle main_window, void* instance) {
    // Results still current need only the pane made again: the form without the level of detail, which would
    // ask for a new run.
    const char* const form = g_results_built && !g_recalc_needed ? "schedule" : "oschedule";
    HWND pane = CreateDialogParamA(static_cast<HINSTANCE>(instance), form, static_cast<HWND>(main_window),
                                   oschedule_dialog_proc, 0);
    g_pane = pane;
    return pane;
}

std::intptr_t run_results_form(void* instance, WindowHandle owner) {
    const std::intptr_t result =
        run_pane_template_as_popup(instance, "oschedule", owner, oschedule_dialog_proc, MODAL_FORM);
    g_modal_pane = nullptr;
    return result;
}

WindowHandle results_form_handle() { return g_modal_pane; }

// The list the shell makes for the pane.
void adopt_results_list(WindowHandle list) { g_list = static_cast<HWND>(list); }
