// The Required Minimum Distribution Options dialog (template mrw): the RMD method, the penalty rate and the
// buttons that open the four tables.
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/rmd_options_edit.h"
#include "planner/shell/help_topic.h"
#include "planner/shell/main_window_state.h"
#include "planner/shell/open_dialogs.h"
#include "planner/shell/window_centring.h"

#include <windows.h>

namespace {

// The instance the dialog was opened with, for the table dialogs it opens.
HINSTANCE g_mrw_instance = nullptr;

INT_PTR CALLBACK mrw_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            center_window(dialog);
            init_mrw_dialog(dialog);
            return TRUE;
        case WM_MOVE:
            if (g_main_window) SendMessageA(static_cast<HWND>(g_main_window), WM_NCPAINT, 1, 0);
            return FALSE;
        case WM_COMMAND: {
            int id = LOWORD(wparam);
            switch (id) {
                case MRW_PROPORTIONAL:
                case MRW_EQUAL:
                case MRW_ACCESS_ORDER:
                    if (HIWORD(wparam) == BN_CLICKED) mrw_method_clicked(dialog, id);
                    return TRUE;
                case MRW_FIRST_TABLE_BUTTON:
                case MRW_FIRST_TABLE_BUTTON + 1:
                case MRW_FIRST_TABLE_BUTTON + 2:
                case MRW_FIRST_TABLE_BUTTON + 3:
                    edit_rmd_table(g_mrw_instance, dialog, id - MRW_FIRST_TABLE_BUTTON + 1);
                    return TRUE;
                case IDOK:
                case IDCANCEL:   // Escape does what OK does: the dialog has no Cancel
                    if (apply_mrw_ok(dialog)) EndDialog(dialog, IDOK);
                    return TRUE;
                case MRW_HELP:
                    show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, MRW_HELP_TOPIC);
                    return TRUE;
            }
            break;
        }
    }
    return FALSE;
}

}  // namespace

std::intptr_t show_mrw_dialog(void* instance, WindowHandle owner) {
    g_mrw_instance = static_cast<HINSTANCE>(instance);
    g_option_dialog_open = 1;
    INT_PTR result = DialogBoxParamA(g_mrw_instance, "mrw", static_cast<HWND>(owner), mrw_dialog_proc, 0);
    g_option_dialog_open = 0;
    g_option_dialog_window = nullptr;
    return result;
}
