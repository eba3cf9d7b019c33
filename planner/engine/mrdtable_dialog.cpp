// The Life Expectancy Values From IRS Tables dialog (template mrdtable): one RMD table's divisors, start age,
// basis, annuity taxation and deposit account.
#include "planner/engine/engine_dialog_frame.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/rmd_table_edit.h"
#include "planner/shell/child_programs.h"
#include "planner/shell/folders.h"
#include "planner/shell/help_topic.h"

#include <windows.h>

namespace {

INT_PTR CALLBACK mrdtable_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (engine_dialog_frame_message(dialog, message, init_mrdtable_dialog, answer)) return answer;
    switch (message) {
        case WM_COMMAND: {
            int id = LOWORD(wparam);
            int code = HIWORD(wparam);
            switch (id) {
                case MRDTABLE_DEPOSIT_ACCOUNT:
                    if (code == CBN_SELCHANGE || code == CBN_DBLCLK) mrdtable_deposit_chosen(dialog);
                    return TRUE;
                case IDOK:
                    if (apply_mrdtable_ok(dialog)) EndDialog(dialog, IDOK);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                case MRDTABLE_HELP:
                    show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, MRDTABLE_HELP_TOPIC);
                    return TRUE;
                case MRDTABLE_BASIS_TOPIC:
                case MRDTABLE_START_AGE_TOPIC:
                case MRDTABLE_ANNUITY_TOPIC: {
                    char command[FOLDER_PATH_SIZE + 64];
                    if (help_viewer_command_line(mrdtable_topic(id), command, sizeof command))
                        start_child_program(command);
                    return TRUE;
                }
            }
            break;
        }
    }
    return FALSE;
}

}  // namespace

std::intptr_t show_mrdtable_dialog(void* instance, WindowHandle owner) {
    return DialogBoxParamA(static_cast<HINSTANCE>(instance), "mrdtable", static_cast<HWND>(owner),
                           mrdtable_dialog_proc, 0);
}
