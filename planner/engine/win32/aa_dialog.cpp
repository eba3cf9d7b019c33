// The Asset Allocation Withdrawal Options dialog (template aa).
// Its procedure hands every message to the dialog frame and the portable steps of aa_edit.h.
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/aa_edit.h"
#include "planner/model/win32/dialog_frame.h"

namespace {

INT_PTR CALLBACK aa_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (dialog_frame_message(dialog, message, wparam, AA_DIALOG_STEPS, answer)) return answer;
    return FALSE;
}

}  // namespace

std::intptr_t open_aa_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, aa_dialog_proc);
}
