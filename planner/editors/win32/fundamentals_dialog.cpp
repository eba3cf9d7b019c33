// The Fundamentals editor (template fundamentals).
// Its procedure hands every message to the dialog frame and the portable steps of money_event_edit.h.
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/money_event_edit.h"
#include "planner/model/win32/dialog_frame.h"

namespace {

INT_PTR CALLBACK fundamentals_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (dialog_frame_message(dialog, message, wparam, FUNDAMENTALS_DIALOG_STEPS, answer)) return answer;
    return FALSE;
}

}  // namespace

std::intptr_t open_fundamentals_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, fundamentals_dialog_proc);
}
