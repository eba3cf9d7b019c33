// The Budget dialog (template budget): its procedure makes the item list view, hands row clicks to the portable
// steps of budget_edit.h and every other message to the dialog frame.
#include "planner/editors/budget_edit.h"
#include "planner/editors/win32/item_list_view_win32.h"
#include "planner/editors/list_dialogs.h"
#include "planner/model/win32/dialog_frame.h"

#include <commctrl.h>

namespace {

// The budget's item list view, over the dialog's hidden placeholder; returns it.
HWND create_budget_list_view(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    int width = client.right - client.left - 40;
    static const int PARTS[] = {67, 50, 35, 47, 50, 14};
    static const char* const TITLES[] = {"Name", "Amount", "Monthly", "Applied Rate", "Yearly", "T"};
    static const int ALIGN[] = {LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER, LVCFMT_RIGHT, LVCFMT_RIGHT, LVCFMT_LEFT};
    ItemListColumn columns[6];
    for (int i = 0; i < 6; ++i) columns[i] = {TITLES[i], width * PARTS[i] / 282, ALIGN[i]};
    return create_item_list_view(dialog, BUDGET_LIST_PLACE, ITEM_LIST_VIEW, 10, columns, 6);
}

INT_PTR CALLBACK budget_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) create_budget_list_view(dialog);
    if (message == WM_NOTIFY) {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
        if (header->idFrom == ITEM_LIST_VIEW && (header->code == NM_CLICK || header->code == NM_DBLCLK)) {
            const NMITEMACTIVATE* item = reinterpret_cast<const NMITEMACTIVATE*>(lparam);
            budget_row_clicked(dialog, item->iItem, header->code == NM_DBLCLK);
        }
        return FALSE;
    }
    INT_PTR answer = FALSE;
    if (dialog_frame_message(dialog, message, wparam, BUDGET_DIALOG_STEPS, answer)) return answer;
    return FALSE;
}

}  // namespace

std::intptr_t open_budget_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, budget_dialog_proc);
}
