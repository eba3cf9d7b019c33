// The Required Minimum Distribution Options dialog (template mrw): the RMD method, the penalty rate and the
// buttons that open the four tables.
#include "planner/engine/engine_dialog_frame.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/rmd_options_edit.h"
#include "planner/shell/help_topic.h"

#include <windows.h>

namespace {

// The instance the dialog was opened with, for the table dialogs it opens.
HINSTANCE g_mrw_instance = nullptr;

INT_PTR CALLBACK mrw_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (engine_dialog_frame_message(dialog, message, init_mrw_dialog, answer)) return answer;
    switch (message) {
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
    return run_option_dialog(g_mrw_instance, "mrw", static_cast<HWND>(owner), mrw_dialog_proc);
}
