// The Rule 72T Distribution dialog (template rule).
// Its procedure hands every message to the dialog frame and the portable steps of rule_edit.h.
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/rule_edit.h"
#include "planner/model/win32/dialog_frame.h"

namespace {

INT_PTR CALLBACK rule_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (dialog_frame_message(dialog, message, wparam, RULE_DIALOG_STEPS, answer)) return answer;
    return FALSE;
}

}  // namespace

std::intptr_t open_rule_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, rule_dialog_proc);
}
