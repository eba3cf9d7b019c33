// The Itemized List dialog (templates ilist and expenses): its procedure makes the twelve-column list view,
// hands row and column clicks to the portable steps of ilist_edit.h and every other message to the dialog frame.
#include "planner/editors/budget_edit.h"
#include "planner/editors/ilist_edit.h"
#include "planner/editors/item_list_view_win32.h"
#include "planner/editors/list_dialogs.h"
#include "planner/reports/report_state.h"
#include "planner/shell/dialog_frame.h"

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
    create_item_list_view(dialog, BUDGET_LIST_PLACE, ITEM_LIST_VIEW, 0, columns, 12);
}

INT_PTR CALLBACK ilist_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) make_item_list(dialog);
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
