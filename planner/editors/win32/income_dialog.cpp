// The Deposit editor (template income).
// Its procedure hands every message to the dialog frame and the portable steps of money_event_edit.h.
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/money_event_edit.h"
#include "planner/model/win32/dialog_frame.h"

namespace {

INT_PTR CALLBACK income_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (dialog_frame_message(dialog, message, wparam, DEPOSIT_DIALOG_STEPS, answer)) return answer;
    return FALSE;
}

}  // namespace

std::intptr_t open_income_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, income_dialog_proc);
}
