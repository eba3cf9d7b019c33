// The Asset Allocation Withdrawal Options dialog (template aa): the option's method, start age and minimum.
#include "planner/engine/aa_edit.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/shell/help_topic.h"
#include "planner/shell/main_window_state.h"
#include "planner/shell/open_dialogs.h"
#include "planner/shell/window_centring.h"

#include <windows.h>

namespace {

void repaint_main_frame() {
    if (g_main_window) SendMessageA(static_cast<HWND>(g_main_window), WM_NCPAINT, 1, 0);
}

INT_PTR CALLBACK aa_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            center_window(dialog);
            init_aa_dialog(dialog);
            return TRUE;
        case WM_MOVE:
            repaint_main_frame();
            return FALSE;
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
    g_option_dialog_open = 1;
    INT_PTR result = DialogBoxParamA(static_cast<HINSTANCE>(instance), "aa", static_cast<HWND>(owner), aa_dialog_proc, 0);
    g_option_dialog_open = 0;
    g_option_dialog_window = nullptr;
    return result;
}
