// The Asset Allocation Withdrawal Options dialog (template aa): the option's method, start age and minimum.
#include "planner/engine/aa_edit.h"
#include "planner/engine/engine_dialog_frame.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/shell/help_topic.h"

#include <windows.h>

namespace {

INT_PTR CALLBACK aa_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (engine_dialog_frame_message(dialog, message, init_aa_dialog, answer)) return answer;
    switch (message) {
        case WM_COMMAND: {
            int id = LOWORD(wparam);
            switch (id) {
                case AA_PROPORTIONAL:
                case AA_EQUAL:
                    if (HIWORD(wparam) == BN_CLICKED) aa_method_clicked(dialog, id);
                    return TRUE;
                case IDOK:
                    if (apply_aa_ok(dialog)) {
                        EndDialog(dialog, IDOK);
                        repaint_main_frame();
                    }
                    return TRUE;
                case IDCANCEL:
                    cancel_aa_dialog();
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                case AA_HELP:
                    show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, AA_HELP_TOPIC);
                    return TRUE;
            }
            break;
        }
    }
    return FALSE;
}

}  // namespace

std::intptr_t show_aa_dialog(void* instance, WindowHandle owner) {
    return run_option_dialog(static_cast<HINSTANCE>(instance), "aa", static_cast<HWND>(owner), aa_dialog_proc);
}
