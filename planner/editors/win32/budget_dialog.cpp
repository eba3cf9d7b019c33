// The Budget dialog (template budget): its procedure makes the item list view, hands row clicks to the portable
// steps of budget_edit.h and every other message to the dialog frame.
#include "planner/editors/budget_edit.h"
#include "planner/editors/win32/item_list_view_win32.h"
#include "planner/editors/list_dialogs.h"
#include "planner/model/win32/dialog_frame.h"

#include <commctrl.h>

namespace {

// The budget's item list view at (x, y), width by height; its columns share the dialog's client width.
HWND create_budget_list_view(HWND dialog, HINSTANCE instance, int x, int y, int width, int height) {
    RECT client;
    GetClientRect(dialog, &client);
    const int shared = client.right - client.left - 40;
    static const int PARTS[] = {67, 50, 35, 47, 50, 14};
    static const char* const TITLES[] = {"Name", "Amount", "Monthly", "Applied Rate", "Yearly", "T"};
    static const int ALIGN[] = {LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER, LVCFMT_RIGHT, LVCFMT_RIGHT, LVCFMT_LEFT};
    ItemListColumn columns[6];
    for (int i = 0; i < 6; ++i) columns[i] = {TITLES[i], shared * PARTS[i] / 282, ALIGN[i]};
    return create_item_list_view(dialog, instance, ITEM_LIST_VIEW, x, y, width, height, columns, 6);
}

INT_PTR CALLBACK budget_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        // Over the hidden placeholder, 10 pixels wider on each side.
        const RECT place = take_list_place(dialog, BUDGET_LIST_PLACE, 10);
        create_budget_list_view(dialog, reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)),
                                place.left, place.top, place.right - place.left, place.bottom - place.top);
    }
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
