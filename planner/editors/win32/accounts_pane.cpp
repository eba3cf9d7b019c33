// The Accounts tab's pane (template oeditaccounts) and its 24-column owner-drawn list: sorting by header,
// editing by double click or Edit, adding and deleting. The rows' texts and every change come from the
// portable account files; this file only moves them between the controls and those files.
#include "planner/editors/win32/accounts_pane.h"
#include "planner/editors/accounts_form.h"

#include "planner/editors/account_delete.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/model/account_edit_state.h"
#include "planner/editors/account_list.h"
#include "planner/model/account_order.h"
#include "planner/editors/account_pages.h"
#include "planner/model/account_picker_state.h"
#include "planner/editors/account_reports.h"
#include "planner/editors/account_row_changes.h"
#include "planner/editors/account_row_picture.h"
#include "planner/model/account_totals.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/colour_lightening.h"
#include "planner/model/win32/dialog_frame.h"
#include "common/helpers/dialog_table.h"
#include "common/helpers/folders.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/graph_colours.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/message_box.h"
#include "platform/win32/drawing_gdi.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

constexpr int LIST_ID = 0;
constexpr int PANE_HELP_TOPIC = 513;
constexpr int CMD_IMPORT_ACCOUNT_DATA_ID = 13;
constexpr int CMD_ADD_ACCOUNT_ID = 200;
constexpr int TAB_ACCOUNTS = 1;
constexpr int CODE_AFTER_REPORT = 1120;
constexpr int CODE_REFUSED_DELETE = 1123;
constexpr int CODE_DELETED = 1124;
constexpr int END_MODAL_FORM = 102;
constexpr LPARAM MODAL_FORM = 1;

// The pane on the Accounts tab and the modal form of the same template, each with its own list. g_pane and
// g_list are the one whose message is being handled (set again after every command sent to the main window,
// which may rebuild the tab's pane).
struct AccountsForm {
    HWND pane;
    HWND list;
};
AccountsForm g_tab_form{};
AccountsForm g_modal_form{};
int32_t g_modal_form_open = 0;
HWND g_pane = nullptr;
HWND g_list = nullptr;
int g_widths[ACCOUNT_LIST_COLUMNS];

AccountsForm* form_of(HWND pane) {
    if (pane && pane == g_modal_form.pane) return &g_modal_form;
    if (pane && pane == g_tab_form.pane) return &g_tab_form;
    return nullptr;
}

void use_form(HWND pane) {
    AccountsForm* form = form_of(pane);
    g_pane = form ? form->pane : nullptr;
    g_list = form ? form->list : nullptr;
}

// Sends the main window a command; the pane that sent it is the one worked on afterwards.
void send_main_command(int id) {
    HWND sender = g_pane;
    SendMessageA(static_cast<HWND>(main_window_handle()), WM_COMMAND, id, 0);
    use_form(sender);
}

Colour banding() {
    uint32_t band = g_banding_colour;
    if (band == 0) band = GetSysColor(COLOR_SCROLLBAR);
    return lighten_color(band);
}

int extent_in_list(const char* text) {
    HDC dc = GetDC(g_list);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(g_list, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    SelectObject(dc, old);
    ReleaseDC(g_list, dc);
    return size.cx;
}

void set_fields(const AccountListFields& fields, bool with_rate) {
    SetDlgItemTextA(g_pane, 108, fields.count);
    SetDlgItemTextA(g_pane, 110, fields.total);
    if (with_rate && fields.has_rate) SetDlgItemTextA(g_pane, 113, fields.rate);
}

void fill_rows() {
    ListView_DeleteAllItems(g_list);
    char cells[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE];
    for (int row = 0; row < g_account_count && row < ACCOUNT_COUNT_MAX; ++row) {
        account_row_cells(row, cells);
        LVITEMA item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = row;
        item.pszText = cells[0];
        item.lParam = row;
        if (ListView_InsertItem(g_list, &item) < 0) return;
        for (int c = 1; c < ACCOUNT_LIST_COLUMNS; ++c) ListView_SetItemText(g_list, row, c, cells[c]);
    }
}

void check_sort_box(int kind) {
    CheckDlgButton(g_pane, 107, kind == 8 && g_account_sort_by_access_order == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void restore_position() {
    if (!g_list) return;
    const int count = ListView_GetItemCount(g_list);
    if (count > 0) ListView_EnsureVisible(g_list, count - 1, FALSE);
    if (g_account_list_top >= 0 && g_account_list_top < count) ListView_EnsureVisible(g_list, g_account_list_top, FALSE);
    if (g_account_list_selection >= 0 && g_account_list_selection < count)
        ListView_SetItemState(g_list, g_account_list_selection, LVIS_SELECTED | LVIS_FOCUSED, 15);
}

// The first selected row when it is an account row, else -1.
int read_selection() {
    g_account_list_selection = ListView_GetNextItem(g_list, -1, LVNI_SELECTED);
    g_account_list_top = ListView_GetTopIndex(g_list);
    const int row = g_account_list_selection;
    return row >= 0 && row < g_account_count ? row : -1;
}

void warn(const char* text, const char* caption) {
    show_message_box(main_window_handle(), text, caption, " ", BOX_ICONWARNING | BOX_SYSTEMMODAL);
}

void add_account() {
    if (g_account_count >= ACCOUNT_COUNT_MAX) {
        warn("Maximum number of accounts reached!", "Account Warning");
        return;
    }
    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    send_main_command(CMD_ADD_ACCOUNT_ID);
}

int edit_account() {
    const int row = read_selection();
    if (row < 0) {
        restore_position();
        return 0;
    }
    g_selected_account_row = row;
    g_selected_account_type = g_accounts[row].account_type;
    g_account_edit_mode = ACCOUNT_EDIT_EXISTING;
    // The command rebuilds the tab, this pane included, and puts the mode back.
    send_main_command(CMD_ADD_ACCOUNT_ID);
    g_account_edit_mode = ACCOUNT_EDIT_ADD;
    refill_accounts_list(g_pane, g_accounts_sort_kind);
    return 1;
}

void delete_account() {
    const int row = read_selection();
    if (row < 0) return;
    int events[EVENT_SLOT_COUNT];
    const int needing = events_needing_account(row, events);
    for (int i = 0; i < needing; ++i) {
        char name[sizeof g_events[0].name];
        copy_text(name, g_events[events[i]].name);
        char text[200];
        std::snprintf(text, sizeof text, "This account is required by the %s event.", name);
        warn(text, "Account Deletion Problem!");
    }
    if (needing > 0) {
        close_event_list_pane();
        warn("Make the necessary changes to your Financial Scenario.", "Cannot delete this account!");
        refill_accounts_list(g_pane, g_accounts_sort_kind);
        select_tab(TAB_ACCOUNTS);
        notify_main_window(CODE_REFUSED_DELETE);
        return;
    }
    char name[sizeof g_accounts[0].name];
    copy_text(name, g_accounts[row].name);
    char text[200];
    std::snprintf(text, sizeof text, "You are about to delete the %s account.", name);
    if (show_message_box(g_pane, text, "Account Delete", " ", BOX_YESNO | BOX_ICONQUESTION | BOX_SYSTEMMODAL) !=
        BOX_ANSWER_YES)
        return;
    remove_account_row(row);
    refill_accounts_list(g_pane, g_accounts_sort_kind);
    select_tab(TAB_ACCOUNTS);
    notify_main_window(CODE_DELETED);
}

// Reports: the chooser for the selected account (row 0 when none is selected), a run for printing, the report
// chosen; then the tab is built anew.
void account_reports() {
    char name[sizeof g_accounts[0].name];
    const bool modal = g_pane && g_pane == g_modal_form.pane;
    const int selected = read_selection();
    if (selected < 0) restore_position();
    if (choose_account_report_row(selected, name, sizeof name) < 0) return;
    g_account_report_choice = ACCOUNT_REPORT_NONE;
    if (show_popmenu_dialog(program_instance(), nullptr) == 0) return;
    g_recalc_needed = 1;
    run_scenario(main_window_handle(), RUN_MODE_PRINT_FILE);
    run_chosen_account_report(name, main_window_handle(), program_instance());
    select_tab(TAB_ACCOUNTS);
    notify_main_window(CODE_AFTER_REPORT);
    use_form(modal ? g_modal_form.pane : g_tab_form.pane);
    restore_position();
    InvalidateRect(static_cast<HWND>(main_window_handle()), nullptr, TRUE);
}

void end_modal_form() {
    g_modal_form_open = 0;
    sum_accounts_by_type();
    EndDialog(g_modal_form.pane, 1);
}

void draw_row(const DRAWITEMSTRUCT& item) {
    if (item.itemID >= static_cast<UINT>(ACCOUNT_COUNT_MAX)) return;
    char cells[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE];
    for (int c = 0; c < ACCOUNT_LIST_COLUMNS; ++c) {
        cells[c][0] = '\0';
        ListView_GetItemText(g_list, item.itemID, c, cells[c], static_cast<int>(ACCOUNT_CELL_SIZE));
    }
    for (int c = 0; c < ACCOUNT_LIST_COLUMNS; ++c) g_widths[c] = ListView_GetColumnWidth(g_list, c);
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    AccountRowLook look{selected ? 1 : 0, item.itemAction != ODA_SELECT, banding(),
                        static_cast<Colour>(GetSysColor(COLOR_ACTIVECAPTION)), banding()};
    DrawSurface* surface = make_gdi_surface(item.hDC);
    if (!surface) return;
    paint_account_row(surface,
                      DrawRect{item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom},
                      static_cast<int>(item.itemID), g_widths, cells, look);
    free_draw_surface(surface);
    if (selected) SetDlgItemTextA(g_pane, 111, cells[0]);
}

// The right-click menu: one change for every selected row, through the pickers.
void change_selected_rows() {
    int rows[ACCOUNT_COUNT_MAX];
    int count = 0;
    for (int row = ListView_GetNextItem(g_list, -1, LVNI_SELECTED); row >= 0 && count < ACCOUNT_COUNT_MAX;
         row = ListView_GetNextItem(g_list, row, LVNI_SELECTED)) {
        ListView_SetItemState(g_list, row, LVIS_SELECTED | LVIS_FOCUSED, 15);
        rows[count++] = row;
        g_account_list_selection = row;
    }
    if (count == 0) return;
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, ROW_CHANGE_GROUP, "Change Group(s)");
    AppendMenuA(menu, MF_STRING, ROW_CHANGE_TYPE, "Change Account Type(s)");
    AppendMenuA(menu, MF_STRING, ROW_CHANGE_RATE, "Change Effective Rate(s)");
    AppendMenuA(menu, MF_STRING, ROW_CHANGE_RATE_INCREMENT, "Set Incremental Percentage Rate(s)");
    POINT at{};
    GetCursorPos(&at);
    const int choice = static_cast<int>(
        TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_BOTTOMALIGN | TPM_LEFTALIGN, at.x, at.y, g_pane, nullptr));
    DestroyMenu(menu);
    void* instance = program_instance();
    switch (choice) {
    case ROW_CHANGE_GROUP:
    case ROW_CHANGE_TYPE:
        g_picker_value = choice == ROW_CHANGE_GROUP ? 4 : 5;
        show_elist_dialog(instance, g_pane);
        if (g_picker_value == -2 || g_picker_value == -1) return;
        change_account_rows(rows, count, choice, g_picker_value, 0.0f);
        break;
    case ROW_CHANGE_RATE:
        g_picker_value = 3;
        show_evalue_dialog(instance, g_pane);
        if (g_picker_value == -2 || g_picker_value == -1) return;
        change_account_rows(rows, count, choice, 0, g_picker_rate);
        break;
    case ROW_CHANGE_RATE_INCREMENT:
        show_accrateinc_dialog(instance, g_pane);
        change_account_rows(rows, count, choice, 0, g_picker_rate);
        break;
    default: return;
    }
    refill_accounts_list(g_pane, g_accounts_sort_kind);
}

INT_PTR list_notification(const NMHDR& header, LPARAM lparam) {
    if (header.code == NM_RCLICK) {
        change_selected_rows();
        return 1;
    }
    if (header.code == LVN_COLUMNCLICK) {
        const int column = reinterpret_cast<const NMLISTVIEW*>(lparam)->iSubItem;
        if (column >= 0 && column <= 8) {
            click_account_column(column);
            refill_accounts_list(g_pane, column);
        }
    } else if (header.code == NM_DBLCLK) {
        if (g_initial_dialog_open || g_about_open || g_accountinfo_open) return 1;
        return edit_account();
    }
    for (int c = 0; c < ACCOUNT_LIST_COLUMNS; ++c)
        g_scenario_options.account_column_widths[c] = static_cast<int16_t>(ListView_GetColumnWidth(g_list, c));
    return 0;
}

INT_PTR pane_command(int id) {
    if (g_file_dialog_open) return 1;
    switch (id) {
    case END_MODAL_FORM:
    case IDCANCEL:
        // The modal form ends through its close box (or Esc); the tab's pane has no such command.
        if (g_pane && g_pane == g_modal_form.pane) end_modal_form();
        return 1;
    case 103: add_account(); return 1;
    case 104: return edit_account();
    case 105:
        show_help_topic(main_window_handle(), "finance.chm", HTML_HELP_CONTEXT_COMMAND, PANE_HELP_TOPIC);
        return 1;
    case 106: delete_account(); return 1;
    case 109: send_main_command(CMD_IMPORT_ACCOUNT_DATA_ID); return 1;
    case 112: account_reports(); return 1;
    case 107:
        if (IsDlgButtonChecked(g_pane, 107) == BST_CHECKED) {
            g_account_sort_by_access_order = 1;
            g_accounts_sort_kind = 8;
        } else {
            g_account_sort_by_access_order = 0;
            g_sort_asc_name = 1;
            g_accounts_sort_kind = 0;
        }
        refill_accounts_list(g_pane, g_accounts_sort_kind);
        return 1;
    default: return 0;
    }
}

// The modal form's own list over the template's upper part, as the tab lays its pane out.
void make_modal_form_list(HWND pane) {
    SetWindowTextA(pane, "Accounts");
    RECT area{5, 5, 395, 185};
    MapDialogRect(pane, &area);
    create_accounts_list(pane, program_instance(), area.left, area.top, area.right - area.left,
                         area.bottom - area.top);
    g_modal_form.list = g_list;
}

INT_PTR CALLBACK oeditaccounts_dialog_proc(HWND pane, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        AccountsForm& form = lparam == MODAL_FORM ? g_modal_form : g_tab_form;
        form = AccountsForm{pane, nullptr};
        use_form(pane);
        g_account_edit_mode = ACCOUNT_EDIT_ADD;
        CheckDlgButton(pane, 107, g_accounts_sort_kind == 8 ? BST_CHECKED : BST_UNCHECKED);
        if (g_account_list_selection < 0 || g_account_list_selection >= g_account_count)
            g_account_list_selection = g_account_list_top = 0;
        if (lparam == MODAL_FORM) make_modal_form_list(pane);
        return 0;
    }
    use_form(pane);
    switch (message) {
    case WM_DESTROY:
        if (AccountsForm* form = form_of(pane)) *form = AccountsForm{};
        g_pane = g_list = nullptr;
        return 0;
    case WM_PAINT:
        raise_open_dialogs();
        return FALSE;
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
        if (item.CtlType != ODT_LISTVIEW || !g_list) return FALSE;
        draw_row(item);
        return TRUE;
    }
    case WM_NOTIFY: {
        const NMHDR& header = *reinterpret_cast<const NMHDR*>(lparam);
        if (header.hwndFrom != g_list || !g_list) return FALSE;
        SetWindowLongPtrA(pane, DWLP_MSGRESULT, list_notification(header, lparam));
        return TRUE;
    }
    case WM_COMMAND: return pane_command(LOWORD(wparam));
    default: return FALSE;
    }
}

}  // namespace

WindowHandle create_accounts_pane(void* instance, WindowHandle parent) {
    return CreateDialogParamA(static_cast<HINSTANCE>(instance), "oeditaccounts", static_cast<HWND>(parent),
                              oeditaccounts_dialog_proc, 0);
}

std::intptr_t show_oeditaccounts_dialog(void* instance, WindowHandle owner) {
    if (g_modal_form_open) return 0;
    g_modal_form_open = 1;
    const std::intptr_t result =
        run_pane_template_as_popup(instance, "oeditaccounts", owner, oeditaccounts_dialog_proc, MODAL_FORM);
    g_modal_form_open = 0;
    g_modal_form = AccountsForm{};
    use_form(g_tab_form.pane);
    return result;
}

std::intptr_t open_accounts_form(const char*, void* instance, WindowHandle owner) {
    return show_oeditaccounts_dialog(instance, owner);
}

WindowHandle create_accounts_list(WindowHandle pane, void* instance, int x, int y, int width, int height) {
    if (!form_of(static_cast<HWND>(pane))) g_tab_form = AccountsForm{static_cast<HWND>(pane), nullptr};
    use_form(static_cast<HWND>(pane));
    g_list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                             WS_CHILD | WS_BORDER | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS, x, y, width,
                             height, g_pane, reinterpret_cast<HMENU>(LIST_ID), static_cast<HINSTANCE>(instance), nullptr);
    if (!g_list) return nullptr;
    form_of(g_pane)->list = g_list;
    ListView_SetExtendedListViewStyle(g_list, LVS_EX_FULLROWSELECT);
    account_column_widths(width, extent_in_list, g_widths);
    for (int c = 0; c < ACCOUNT_LIST_COLUMNS; ++c) {
        LVCOLUMNA column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = LVCFMT_CENTER;
        column.cx = g_widths[c];
        column.pszText = const_cast<char*>(ACCOUNT_LIST_HEADERS[c]);
        column.iSubItem = c;
        if (ListView_InsertColumn(g_list, c, &column) < 0) return nullptr;
    }
    ListView_SetItemCount(g_list, 500);
    if (g_account_count < 0 || g_account_count > ACCOUNT_COUNT_MAX) {
        g_account_count = 0;
        g_accounts_tail.next_account_id = 0;
    }
    if (g_account_count > 0) sort_accounts_by_kind(g_accounts_sort_kind);
    check_sort_box(g_accounts_sort_kind);
    AccountListFields fields;
    const int written = write_account_pages(g_data_folder, fields);
    fill_rows();
    if (written > 0) set_fields(fields, true);
    ShowWindow(g_list, SW_SHOW);
    restore_position();
    return g_list;
}

namespace {

// Sorts and refills the list of the form being worked on.
void refill_form(int kind, int count_on_entry) {
    if (g_account_count < 0 || g_account_count > ACCOUNT_COUNT_MAX) {
        g_account_count = 0;
        g_accounts_tail.next_account_id = 0;
    }
    if (g_account_count > 0) {
        sort_accounts_by_kind(kind);
        if (g_pane) check_sort_box(kind);
        if (g_list) fill_rows();
        AccountListFields fields;
        account_list_field_texts(fields);
        if (g_pane) set_fields(fields, false);
    } else if (g_list) {
        ListView_DeleteAllItems(g_list);
    }
    write_account_id_list(g_data_folder, count_on_entry);
    restore_position();
}

}  // namespace

void refill_accounts_list(WindowHandle, int kind) {
    const int count_on_entry = g_account_count;
    const HWND current = g_pane;
    bool refilled = false;
    for (AccountsForm* form : {&g_tab_form, &g_modal_form}) {
        if (!form->pane) continue;
        use_form(form->pane);
        refill_form(kind, count_on_entry);
        refilled = true;
    }
    // Without a pane the table is sorted and accinf.tmp written all the same.
    if (!refilled) {
        g_pane = g_list = nullptr;
        refill_form(kind, count_on_entry);
    }
    use_form(current);
}
