// Win32 result lists: rows appended to the registered list views (or to a dialog's list box) with SendMessageA.
#include "platform/result_sink.h"

#include <windows.h>
#include <commctrl.h>

#include <cstring>

namespace {

HWND g_results = nullptr;
HWND g_events = nullptr;

bool is_list_view(HWND window) {
    char name[32] = "";
    GetClassNameA(window, name, sizeof name);
    return std::strcmp(name, WC_LISTVIEWA) == 0;
}

// Appends a row to a list view (item data = the row's line number) or a string to a list box.
void append_row(HWND list, const char* text, int line_number, LPARAM data) {
    if (!list) return;
    if (is_list_view(list)) {
        if (line_number == 0) SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
        LVITEMA item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        item.pszText = const_cast<char*>(text ? text : "");
        item.lParam = data;
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        if (line_number != 0) ShowWindow(list, SW_SHOW);
    } else {
        if (line_number == 0) SendMessageA(list, LB_RESETCONTENT, 0, 0);
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : ""));
    }
}

}  // namespace

void platform_set_results_list(WindowHandle list) { g_results = static_cast<HWND>(list); }
WindowHandle platform_results_list() { return g_results; }
void platform_set_event_list(WindowHandle list) { g_events = static_cast<HWND>(list); }

void platform_add_results_line(WindowHandle owner, const char* text, int line_number) {
    HWND list = g_results ? g_results : GetDlgItem(static_cast<HWND>(owner), RESULTS_LIST_CONTROL);
    append_row(list, text, line_number, line_number);
}

void platform_add_list_box_line(WindowHandle owner, int control_id, const char* text) {
    SendDlgItemMessageA(static_cast<HWND>(owner), control_id, LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(text ? text : ""));
}

void platform_add_event_list_line(WindowHandle, const char* text, int line_number, int event_index) {
    append_row(g_events, text, line_number, event_index);
}

int platform_results_top_line() {
    return g_results ? static_cast<int>(SendMessageA(g_results, LVM_GETTOPINDEX, 0, 0)) : 0;
}

void platform_show_results_line(int line, int select) {
    if (!g_results || line < 0) return;
    SendMessageA(g_results, LVM_ENSUREVISIBLE, line, FALSE);
    if (select) {
        LVITEMA item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(g_results, LVM_SETITEMSTATE, line, reinterpret_cast<LPARAM>(&item));
    }
}

void platform_fit_results_column(int column) {
    if (g_results) SendMessageA(g_results, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE_USEHEADER);
}
