// The option dialogs' procedures (Windows build): each hands its messages to the dialog frame and the steps of
// option_dialogs.h.
#include "planner/model/win32/dialog_frame.h"
#include "planner/host/option_dialogs.h"
#include "planner/host/preference_dialogs.h"

namespace {

INT_PTR CALLBACK backupop_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&BACKUPOP_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

INT_PTR CALLBACK backuppr_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&BACKUPPR_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

INT_PTR CALLBACK groups_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&GROUPS_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

INT_PTR CALLBACK currency_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&CURRENCY_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

INT_PTR CALLBACK pref_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&PREF_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

INT_PTR CALLBACK options_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&OPTIONS_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

template <DLGPROC PROC>
std::intptr_t open_option(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, PROC);
}

}  // namespace

void register_option_dialogs() {
    register_option_dialog_steps();
    register_dialog("backupop", open_option<backupop_dialog_proc>);
    register_dialog("backuppr", open_option<backuppr_dialog_proc>);
    register_dialog("groups", open_option<groups_dialog_proc>);
    register_dialog("currency", open_option<currency_dialog_proc>);
    register_dialog("pref", open_option<pref_dialog_proc>);
    register_dialog("options", open_option<options_dialog_proc>);
}
