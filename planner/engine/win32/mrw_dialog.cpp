// The Required Minimum Distribution Options dialog (template mrw).
// Its procedure hands every message to the dialog frame and the portable steps of rmd_options_edit.h.
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/rmd_options_edit.h"
#include "planner/model/win32/dialog_frame.h"

namespace {

INT_PTR CALLBACK mrw_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (dialog_frame_message(dialog, message, wparam, MRW_DIALOG_STEPS, answer)) return answer;
    return FALSE;
}

}  // namespace

std::intptr_t open_mrw_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, mrw_dialog_proc);
}
