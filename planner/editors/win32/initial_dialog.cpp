// The Initial Values dialog (template initial) and its tax-account chooser (template withacc). The chooser
// hides Initial Values while it is up. Both hand their messages to the dialog frame and the portable steps.
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/initial_edit.h"
#include "planner/editors/tax_account_choice.h"
#include "planner/model/win32/dialog_frame.h"
#include "planner/model/open_dialogs.h"

static_assert(CONTROL_LOST_FOCUS == EN_KILLFOCUS);

namespace {

INT_PTR CALLBACK initial_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (dialog_frame_message(dialog, message, wparam, INITIAL_DIALOG_STEPS, answer)) {
        if (message == WM_COMMAND && !g_initial_dialog_open) repaint_main_frame();
        return answer;
    }
    return FALSE;
}

void show_initial_values(int show) {
    if (g_initial_dialog_window) ShowWindow(static_cast<HWND>(g_initial_dialog_window), show ? SW_SHOW : SW_HIDE);
}

INT_PTR CALLBACK withacc_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (message == WM_INITDIALOG) show_initial_values(0);
    if (!dialog_frame_message(dialog, message, wparam, WITHACC_DIALOG_STEPS, answer)) return FALSE;
    if (message == WM_COMMAND && !g_withacc_open) {
        repaint_main_frame();
        show_initial_values(1);
    }
    return answer;
}

}  // namespace

std::intptr_t open_initial_dialog(const char* name, void* instance, WindowHandle owner) {
    if (g_initial_dialog_open && g_initial_dialog_window) {
        BringWindowToTop(static_cast<HWND>(g_initial_dialog_window));
        return 0;
    }
    return run_dialog_template(instance, name, owner, initial_dialog_proc);
}

std::intptr_t open_withacc_dialog(const char* name, void* instance, WindowHandle owner) {
    if (g_withacc_open) return 0;
    return run_dialog_template(instance, name, owner, withacc_dialog_proc);
}
