// The Itemized List dialog (templates ilist and expenses): its procedure makes the twelve-column list view, shows
// the right-click menu over selected rows, hands row and column clicks and the menu's commands to the portable
// steps of ilist_edit.h and every other message to the dialog frame.
#include "planner/editors/budget_edit.h"
#include "planner/editors/ilist_edit.h"
#include "planner/editors/win32/item_list_view_win32.h"
#include "planner/editors/list_dialogs.h"
#include "planner/model/report_state.h"
#include "planner/model/win32/dialog_frame.h"
#include "planner/model/event_records.h"

#include <commctrl.h>

namespace {

void make_item_list(HWND dialog) {
    const char* income_title = g_itemized_list_kind == 1 ? "I/E" : "I/E/C";
    const ItemListColumn columns[] = {
        {"Name", 104, LVCFMT_LEFT},         {"Start Age", 65, LVCFMT_RIGHT}, {"End Age", 60, LVCFMT_RIGHT},
        {"Amount", 60, LVCFMT_RIGHT},       {"M", 24, LVCFMT_LEFT},          {"Applied Rate", 85, LVCFMT_RIGHT},
        {"Yearly", 68, LVCFMT_RIGHT},       {"T", 20, LVCFMT_LEFT},          {income_title, 40, LVCFMT_LEFT},
        {"Tax", 40, LVCFMT_LEFT},           {"Todays", 50, LVCFMT_CENTER},   {"Associated Account", 130, LVCFMT_LEFT},
    };
    const RECT place = take_list_place(dialog, BUDGET_LIST_PLACE, 0);
    create_item_list_view(dialog, reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)),
                          ITEM_LIST_VIEW, place.left, place.top, place.right - place.left, place.bottom - place.top,
                          columns, 12);
}

// The selected rows of the list, at most a list's worth.
int selected_rows(HWND list, int* rows) {
    int count = 0;
    for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0 && count < LIST_ITEM_COUNT_MAX;
         row = ListView_GetNextItem(list, row, LVNI_SELECTED))
        rows[count++] = row;
    return count;
}

// The right-click menu over selected rows; the chosen item comes back to the dialog as its command.
void show_item_menu(HWND dialog, HWND list, LPARAM at) {
    int rows[LIST_ITEM_COUNT_MAX];
    if (selected_rows(list, rows) == 0) return;
    POINT point = {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (at == -1) {  // from the keyboard: at the list's corner
        RECT r;
        GetWindowRect(list, &r);
        point = {r.left + 8, r.top + 8};
    }
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, ILIST_CHANGE_START_AGES, "Change Start Age(s)");
    AppendMenuA(menu, MF_STRING, ILIST_CHANGE_END_AGES, "Change End Age(s)");
    AppendMenuA(menu, MF_STRING, ILIST_CHANGE_ACCOUNTS, "Change Associated Account(s)");
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, dialog, nullptr);
    DestroyMenu(menu);
}

INT_PTR CALLBACK ilist_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) make_item_list(dialog);
    HWND list = GetDlgItem(dialog, ITEM_LIST_VIEW);
    if (message == WM_CONTEXTMENU && list && reinterpret_cast<HWND>(wparam) == list) {
        show_item_menu(dialog, list, lparam);
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wparam) >= ILIST_CHANGE_START_AGES && LOWORD(wparam) <= ILIST_CHANGE_ACCOUNTS) {
        int rows[LIST_ITEM_COUNT_MAX];
        int count = list ? selected_rows(list, rows) : 0;
        ilist_change_selected_items(dialog, LOWORD(wparam), rows, count);
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header->idFrom == ITEM_LIST_VIEW) {
            if (header->code == NM_CLICK || header->code == NM_DBLCLK) {
                const NMITEMACTIVATE* item = reinterpret_cast<const NMITEMACTIVATE*>(lparam);
                ilist_row_clicked(dialog, item->iItem, header->code == NM_DBLCLK);
            } else if (header->code == LVN_COLUMNCLICK) {
                ilist_column_clicked(dialog, reinterpret_cast<const NMLISTVIEW*>(lparam)->iSubItem);
            }
        }
        return FALSE;
    }
    INT_PTR answer = FALSE;
    if (dialog_frame_message(dialog, message, wparam, ILIST_DIALOG_STEPS, answer)) return answer;
    return FALSE;
}

}  // namespace

std::intptr_t open_ilist_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, ilist_dialog_proc);
}
