// The Scenario tab's pane (template oevent_list) and its modal form: the owner-drawn event list, clicks, timer
// and buttons. What each action does is in event_list_act.cpp; this file reads and restores the list's
// selection around it.
#include "planner/editors/win32/event_list_pane.h"

#include "planner/editors/event_list_act.h"
#include "planner/editors/event_description.h"
#include "planner/editors/event_row_picture.h"
#include "planner/engine/event_order.h"
#include "planner/model/colour_lightening.h"
#include "planner/model/win32/dialog_frame.h"
#include "planner/model/graph_colours.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/result_sink.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>
#include <commctrl.h>

namespace {

constexpr UINT_PTR CLICK_TIMER = 1;
constexpr int MOST_SELECTED = 300;

HWND g_pane = nullptr;
constexpr LPARAM MODAL_FORM = 1;
HWND g_form_list = nullptr;  // the modal form's own list while it runs

HWND list_of(HWND pane) { return pane ? FindWindowExA(pane, nullptr, WC_LISTVIEWA, nullptr) : nullptr; }

Colour banding_colour() {
    uint32_t band = g_banding_colour;
    return band ? band : static_cast<Colour>(GetSysColor(COLOR_SCROLLBAR));
}

void remember_view(HWND list) {
    g_selected_event_line = ListView_GetNextItem(list, -1, LVNI_SELECTED);
    g_event_list_top_line = ListView_GetTopIndex(list);
}

// Each selected line selected again; returns how many of them are head lines.
int reselect(HWND list) {
    int heads = 0, seen = 0;
    for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0 && seen < MOST_SELECTED;
         row = ListView_GetNextItem(list, row, LVNI_SELECTED), ++seen) {
        ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
        char text[8] = "";
        ListView_GetItemText(list, row, 0, text, sizeof text);
        if (is_event_head_line(text)) ++heads;
    }
    return seen == 0 ? -1 : heads;
}

void close_add_event_chooser() {
    if (!g_add_event_open) return;
    if (g_add_event_window) EndDialog(static_cast<HWND>(g_add_event_window), 0);   // the chooser is modal
    g_add_event_window = nullptr;
    g_add_event_open = 0;
}

bool busy() { return raise_open_dialogs() != 0 || g_file_dialog_open; }

void draw_line(const DRAWITEMSTRUCT& item) {
    HWND list = item.hwndItem;
    char text[EVENT_ROW_TEXT_SIZE] = "";
    ListView_GetItemText(list, item.itemID, 0, text, sizeof text);
    LVITEMA data{};
    data.mask = LVIF_PARAM;
    data.iItem = static_cast<int>(item.itemID);
    ListView_GetItem(list, &data);
    const int slot = static_cast<int>(data.lParam);
    const bool event = slot >= 0 && slot < EVENT_SLOT_COUNT;
    char marker[8] = "", sort_id[8] = "";
    if (event) {
        lstrcpynA(marker, g_event_extensions[slot].group_marker, sizeof g_event_extensions[slot].group_marker + 1);
        lstrcpynA(sort_id, g_event_extensions[slot].sort_id, sizeof g_event_extensions[slot].sort_id + 1);
    }
    int widths[EVENT_LIST_COLUMNS];
    for (int c = 0; c < EVENT_LIST_COLUMNS; ++c) widths[c] = ListView_GetColumnWidth(list, c);
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const Colour band = banding_colour();
    // Selected lines take the active caption's colour, the colour of the main window's g_caption_brush: the row
    // painter draws by colour through the drawing surface, not with the main window's brush.
    EventRowLook look{selected ? 1 : 0, item.itemAction != ODA_SELECT || selected ? 1 : 0, lighten_color(band),
                      static_cast<Colour>(GetSysColor(COLOR_ACTIVECAPTION)), band, g_graph_colours[14]};
    DrawSurface* surface = make_gdi_surface(item.hDC);
    if (!surface) return;
    RECT box = item.rcItem;
    paint_event_row(surface, DrawRect{box.left, box.top, box.right * 2, box.bottom}, static_cast<int>(item.itemID),
                    widths, text, marker, sort_id, look);
    free_draw_surface(surface);
}

void store_widths(HWND list) {
    for (int c = 0; c < 3; ++c)
        g_scenario_options.event_list_column_widths[c] = static_cast<int16_t>(ListView_GetColumnWidth(list, c));
}

void right_click(HWND pane, HWND list) {
    const int heads = reselect(list);
    if (heads < 0) return;
    LVHITTESTINFO hit{};
    GetCursorPos(&hit.pt);
    ScreenToClient(list, &hit.pt);
    ListView_SubItemHitTest(list, &hit);
    if (hit.iItem >= 0 && (hit.iSubItem == 1 || hit.iSubItem == 2) && heads <= 1) {
        remember_view(list);
        if (open_event_cell_dialog(pane, hit.iSubItem)) restore_event_list_view();
        return;
    }
    g_right_double_click_seen = 0;
    SetTimer(pane, CLICK_TIMER, GetDoubleClickTime() + 20, nullptr);
}

INT_PTR list_notification(HWND pane, HWND list, const NMHDR& header, LPARAM lparam) {
    switch (header.code) {
        case LVN_COLUMNCLICK:
            remember_view(list);
            sort_event_list_by_column(reinterpret_cast<const NMLISTVIEW*>(lparam)->iSubItem);
            restore_event_list_view();
            return 1;
        case NM_CLICK:
            if (!raise_open_dialogs()) {
                remember_view(list);
                if (g_selected_event_line >= 0)
                    ListView_SetItemState(list, g_selected_event_line, LVIS_SELECTED | LVIS_FOCUSED, 15);
            }
            return 0;
        case NM_DBLCLK:
            remember_view(list);
            close_add_event_chooser();
            if (busy()) return 1;
            if (edit_double_clicked_event(pane)) restore_event_list_view();
            return 1;
        case NM_RCLICK: right_click(pane, list); return 1;
        case NM_RDBLCLK: accept_right_double_click(pane); return 1;
        default: store_widths(list); return 0;
    }
}

void timer(HWND pane) {
    KillTimer(pane, CLICK_TIMER);
    HWND list = list_of(pane);
    if (!list) return;
    if (g_right_double_click_seen != 1) {
        reselect(list);
        return;
    }
    remember_view(list);
    close_add_event_chooser();
    toggle_selected_event(pane);
}

void init_pane(HWND pane) {
    g_pane = pane;
    CheckDlgButton(pane, 111, g_scenario_options.hide_disabled_events == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(pane, 113, g_scenario_options.show_included_group_only == 1 ? BST_CHECKED : BST_UNCHECKED);
    int group = g_scenario_options.current_group;
    if (group < 1 || group > 5) group = 0;
    for (int id = 900; id <= 905; ++id) CheckDlgButton(pane, id, id == 900 + group ? BST_CHECKED : BST_UNCHECKED);
}

// The modal form's list over the template's upper part, its columns as the tab's, filled with the description.
void make_form_list(HWND pane) {
    SetWindowTextA(pane, "Scenario");
    RECT area{5, 5, 395, 175};
    MapDialogRect(pane, &area);
    const int width = area.right - area.left;
    g_form_list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                                  WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_OWNERDRAWFIXED, area.left,
                                  area.top, width, area.bottom - area.top, pane, nullptr,
                                  reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(pane, GWLP_HINSTANCE)), nullptr);
    if (!g_form_list) return;
    ListView_SetExtendedListViewStyle(g_form_list, LVS_EX_FULLROWSELECT);
    const char* const titles[EVENT_LIST_COLUMNS] = {"Age", "S", "O", "     Financial Event Description"};
    const int parts[EVENT_LIST_COLUMNS] = {35, 33, 40, 515};
    for (int c = 0; c < EVENT_LIST_COLUMNS; ++c) {
        LVCOLUMNA column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        column.fmt = c == 0 || c == 3 ? LVCFMT_LEFT : LVCFMT_CENTER;
        column.cx = parts[c] * (width - 20) / 623;
        column.pszText = const_cast<char*>(titles[c]);
        column.iSubItem = c;
        ListView_InsertColumn(g_form_list, c, &column);
    }
    platform_set_event_list(g_form_list);
    describe_scenario_events(pane, nullptr);
}

INT_PTR CALLBACK oevent_list_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_INITDIALOG:
            init_pane(pane);
            if (lparam == MODAL_FORM) make_form_list(pane);
            return FALSE;
        case WM_CLOSE:
            // The modal form ends through its close box (or Esc); the tab's pane is closed by the main window.
            if (g_form_list && list_of(pane) == g_form_list) EndDialog(pane, 1);
            return TRUE;
        case WM_DESTROY:
            KillTimer(pane, CLICK_TIMER);
            if (g_pane == pane) g_pane = nullptr;
            return FALSE;
        case WM_PAINT: raise_open_dialogs(); return FALSE;
        case WM_DRAWITEM: {
            const DRAWITEMSTRUCT& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            if (item.CtlType != ODT_LISTVIEW) return FALSE;
            draw_line(item);
            return TRUE;
        }
        case WM_NOTIFY: {
            const NMHDR& header = *reinterpret_cast<const NMHDR*>(lparam);
            HWND list = list_of(pane);
            if (!list) return FALSE;
            const HWND columns = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
            if (columns && header.hwndFrom == columns && (header.code == HDN_ENDTRACKA || header.code == HDN_ENDTRACKW)) {
                InvalidateRect(list, nullptr, TRUE);   // a column divider released: the lines are painted anew
                return TRUE;
            }
            if (header.hwndFrom != list) return FALSE;
            SetWindowLongPtrA(pane, DWLP_MSGRESULT, list_notification(pane, list, header, lparam));
            return TRUE;
        }
        case WM_TIMER:
            if (wparam == CLICK_TIMER) timer(pane);
            return TRUE;
        case WM_COMMAND: {
            const int id = LOWORD(wparam);
            if (id == IDCANCEL) {
                SendMessageA(pane, WM_CLOSE, 0, 0);
                return TRUE;
            }
            if (HIWORD(wparam) != BN_CLICKED) return FALSE;
            if (HWND list = list_of(pane)) remember_view(list);
            const int checked = IsDlgButtonChecked(pane, id) == BST_CHECKED ? 1 : 0;
            if (event_list_pane_command(pane, id, checked)) restore_event_list_view();
            return TRUE;
        }
        default: return FALSE;
    }
}

}  // namespace

WindowHandle create_event_list_pane(void* instance, WindowHandle parent) {
    return CreateDialogParamA(static_cast<HINSTANCE>(instance), "oevent_list", static_cast<HWND>(parent),
                              oevent_list_dialog_proc, 0);
}

void restore_event_list_view() {
    HWND list = list_of(g_pane);
    if (!list) return;
    const int count = ListView_GetItemCount(list);
    if (count > 0) ListView_EnsureVisible(list, count - 1, FALSE);
    if (g_event_list_top_line >= 0 && g_event_list_top_line < count)
        ListView_EnsureVisible(list, g_event_list_top_line, FALSE);
    if (g_selected_event_line >= 0 && g_selected_event_line < count) {
        ListView_SetItemState(list, g_selected_event_line, LVIS_SELECTED | LVIS_FOCUSED, 15);
        SetFocus(list);
    }
}

std::intptr_t show_oevent_list_dialog(void* instance, WindowHandle owner) {
    sort_events();
    sort_events_by_name();
    if (WindowHandle tab_pane = event_list_pane_handle()) {
        BringWindowToTop(static_cast<HWND>(tab_pane));
        return 0;
    }
    if (g_form_list) return 0;
    const std::intptr_t result = run_pane_template_as_popup(instance, "oevent_list", owner, oevent_list_dialog_proc,
                                                            MODAL_FORM);
    g_form_list = nullptr;
    // The description goes to no list until the Scenario tab makes its own again.
    if (!event_list_pane_handle()) platform_set_event_list(nullptr);
    return result;
}

std::intptr_t open_event_list_form(const char*, void* instance, WindowHandle owner) {
    return show_oevent_list_dialog(instance, owner);
}
