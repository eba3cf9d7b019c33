// The two yearly schedule windows (templates moschedule and raschedule): a resizable modal window holding an
// owner-drawn list of the schedule's rows, laid out anew (and the schedule computed anew) at every resize.
#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/calculators/schedule_window_steps.h"
#include "planner/model/colour_lightening.h"
#include "planner/model/win32/dialog_frame.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>
#include <commctrl.h>

namespace {

struct ScheduleWindow {
    ScheduleList* list;
    const DialogSteps* steps;
    int print_button;
    int list_room;
    HWND window;
    HWND list_view;
};

ScheduleWindow g_mortgage_window = {&g_mortgage_schedule_list, &MOSCHEDULE_STEPS, MOSCHEDULE_PRINT,
                                    MORTGAGE_SCHEDULE_LIST_ROOM, nullptr, nullptr};
ScheduleWindow g_refinance_window = {&g_refinance_schedule_list, &RASCHEDULE_STEPS, RASCHEDULE_PRINT,
                                     REFINANCE_SCHEDULE_LIST_ROOM, nullptr, nullptr};

Colour banding_colour() {
    Colour band = g_banding_colour;
    return band == 0 ? static_cast<Colour>(GetSysColor(COLOR_SCROLLBAR)) : band;
}

void add_column(HWND list, int index, const char* title, int width) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    column.fmt = LVCFMT_RIGHT;
    column.cx = width;
    column.pszText = const_cast<char*>(title);
    column.iSubItem = index;
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

// Lays out the window, makes the list anew and fills it with the rows the portable step computes.
void build_list(ScheduleWindow& w) {
    if (w.list_view) DestroyWindow(w.list_view);
    w.list_view = nullptr;
    RECT client = {};
    GetClientRect(w.window, &client);
    lay_out_schedule_list(*w.list, client.right);
    w.list_view = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                                  WS_CHILD | WS_BORDER | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL, 10, 10,
                                  client.right - 20, client.bottom - 40, w.window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(SCHEDULE_LIST_ID)),
                                  GetModuleHandleA(nullptr), nullptr);
    const int half = client.right / 2;
    if (HWND ok = GetDlgItem(w.window, IDOK)) MoveWindow(ok, half - 65, client.bottom - 25, 60, 20, TRUE);
    if (HWND print = GetDlgItem(w.window, w.print_button)) MoveWindow(print, half + 5, client.bottom - 25, 60, 20, TRUE);
    if (!w.list_view) return;
    SendMessageA(w.list_view, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int c = 0; c < SCHEDULE_COLUMNS; ++c) add_column(w.list_view, c, w.list->title(c), w.list->widths[c]);
    SendMessageA(w.list_view, LVM_SETITEMCOUNT, static_cast<WPARAM>(w.list_room), 0);
    w.steps->init(w.window);
    const ScheduleCells& rows = *w.list->rows;
    for (int r = 0; r < rows.row_count; ++r) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = r;
        item.pszText = const_cast<char*>(rows.cells[r][0]);
        if (SendMessageA(w.list_view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) < 0) break;
        for (int c = 1; c < SCHEDULE_COLUMNS; ++c) {
            item.iSubItem = c;
            item.pszText = const_cast<char*>(rows.cells[r][c]);
            SendMessageA(w.list_view, LVM_SETITEMTEXTA, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
        }
    }
    ShowWindow(w.list_view, SW_SHOW);
}

void draw_row(const ScheduleWindow& w, const DRAWITEMSTRUCT& item) {
    const ScheduleCells& rows = *w.list->rows;
    if (item.itemID >= static_cast<UINT>(rows.row_count)) return;
    int32_t widths[SCHEDULE_COLUMNS];
    for (int c = 0; c < SCHEDULE_COLUMNS; ++c)
        widths[c] = static_cast<int32_t>(SendMessageA(w.list_view, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
    const Colour band = banding_colour();
    const ScheduleRowLook look{(item.itemState & ODS_SELECTED) != 0, lighten_color(band),
                               static_cast<Colour>(GetSysColor(COLOR_ACTIVECAPTION)), band};
    DrawSurface* surface = make_gdi_surface(item.hDC);
    if (!surface) return;
    paint_schedule_row(surface, DrawRect{item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom},
                       static_cast<int>(item.itemID), widths, rows.cells[item.itemID], look);
    free_draw_surface(surface);
}

// At 120 pixels per inch or more the window takes most of the main window's client area.
void fit_to_dense_screen(HWND window) {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    if (dpi < 120) return;
    RECT client = {};
    GetClientRect(static_cast<HWND>(main_window_handle()), &client);
    SetWindowPos(window, nullptr, 0, 0, client.right - 20, client.bottom * 3 / 4, SWP_NOMOVE | SWP_NOZORDER);
}

INT_PTR schedule_window_message(ScheduleWindow& w, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        w.window = window;
        w.list_view = nullptr;
        INT_PTR answer = FALSE;
        // The frame centres the window; the rows are computed by the list's layout, not here.
        const DialogSteps frame_only = {nullptr, w.steps->command, w.steps->list_record};
        dialog_frame_message(window, message, wparam, frame_only, answer);
        SendMessageA(window, WM_SETICON, ICON_SMALL,
                     reinterpret_cast<LPARAM>(LoadIconA(GetModuleHandleA(nullptr), "kqplan2")));
        fit_to_dense_screen(window);
        schedule_list_opened(*w.list);
        build_list(w);
        return TRUE;
    }
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
        if (item.CtlType != ODT_LISTVIEW || !w.list_view) return FALSE;
        draw_row(w, item);
        return TRUE;
    }
    case WM_SIZE:
        if (!w.list_view) return FALSE;
        schedule_list_resized(*w.list, LOWORD(lparam));
        build_list(w);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case WM_CLOSE:
        schedule_list_closed(*w.list);
        EndDialog(window, IDCANCEL);
        return TRUE;
    case WM_DESTROY:
        w.window = nullptr;
        w.list_view = nullptr;
        return FALSE;
    default: break;
    }
    INT_PTR answer = FALSE;
    if (!dialog_frame_message(window, message, wparam, *w.steps, answer)) return FALSE;
    return answer;
}

INT_PTR CALLBACK moschedule_dialog_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return schedule_window_message(g_mortgage_window, window, message, wparam, lparam);
}

INT_PTR CALLBACK raschedule_dialog_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return schedule_window_message(g_refinance_window, window, message, wparam, lparam);
}

}  // namespace

std::intptr_t open_moschedule_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, moschedule_dialog_proc);
}

std::intptr_t open_raschedule_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, raschedule_dialog_proc);
}
