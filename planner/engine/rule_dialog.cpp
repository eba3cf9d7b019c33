// The Rule 72T Distribution dialog (template rule): the editor of a Rule 72(t) transfer event.
#include "planner/engine/engine_dialog_frame.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/rule_edit.h"
#include "planner/shell/help_topic.h"

#include <windows.h>

namespace {

INT_PTR CALLBACK rule_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (engine_dialog_frame_message(dialog, message, init_rule_dialog, answer)) return answer;
    switch (message) {
        case WM_COMMAND: {
            int id = LOWORD(wparam);
            int code = HIWORD(wparam);
            switch (id) {
                case RULE_SINGLE_LIFE:
                case RULE_UNIFORM_LIFE:
                case RULE_JOINT_LIFE:
                case RULE_ANNUITY:
                case RULE_AMORTIZATION:
                case RULE_MINIMUM:
                    if (code == BN_CLICKED) rule_choice_clicked(dialog, id);
                    return TRUE;
                case RULE_FROM_ACCOUNT:
                    if (code == CBN_SELCHANGE || code == CBN_DBLCLK) rule_from_account_changed(dialog);
                    return TRUE;
                case RULE_OK:
                    if (apply_rule_fields(dialog, 0)) EndDialog(dialog, IDOK);
                    return TRUE;
                case RULE_CALCULATE:
                    apply_rule_fields(dialog, 1);
                    return TRUE;
                case IDCANCEL:
                    cancel_rule_dialog();
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                case RULE_HELP:
                    show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, RULE_HELP_TOPIC);
                    return TRUE;
            }
            break;
        }
    }
    return FALSE;
}

}  // namespace

std::intptr_t show_rule_dialog(void* instance, WindowHandle owner) {
    return DialogBoxParamA(static_cast<HINSTANCE>(instance), "rule", static_cast<HWND>(owner), rule_dialog_proc, 0);
}
