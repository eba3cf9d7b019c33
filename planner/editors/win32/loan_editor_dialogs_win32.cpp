// The loan editors' and scenario-group dialogs' procedures (Windows build): each hands every message to the
// dialog frame and its portable steps. A template the program's resources lack opens nothing: its open flag is
// cleared again and the user is told.
#include "planner/editors/loan_editor_dialogs.h"

#include "planner/editors/credit_event_edit.h"
#include "planner/editors/loan_event_edit.h"
#include "planner/editors/scenario_group_edit.h"
#include "planner/model/win32/dialog_frame.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"

#include <cstdio>

namespace {

// The credit editors' procedures.
INT_PTR CALLBACK ccard_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&CCARD_DIALOG_STEPS>(dialog, message, wparam, lparam);
}
INT_PTR CALLBACK ccard1_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&CCARD1_DIALOG_STEPS>(dialog, message, wparam, lparam);
}
INT_PTR CALLBACK helocrev_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&HELOCREV_DIALOG_STEPS>(dialog, message, wparam, lparam);
}
INT_PTR CALLBACK heloc_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&HELOC_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

// The scenario group and order choosers' procedures.
INT_PTR CALLBACK scenno_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&SCENNO_DIALOG_STEPS>(dialog, message, wparam, lparam);
}
INT_PTR CALLBACK scenorder_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&SCENORDER_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

struct Editor {
    const char* name;
    DLGPROC proc;
    std::int32_t* open_flag;   // cleared when the dialog could not be made
    WindowHandle* window;
};

const Editor EDITORS[] = {
    {"mortgage", steps_dialog_proc<&MORTGAGE_DIALOG_STEPS>, &g_mortgage_dialog_open, &g_mortgage_dialog_window},
    {"loan", steps_dialog_proc<&LOAN_DIALOG_STEPS>, &g_loan_dialog_open, &g_loan_dialog_window},
    {"maa1", steps_dialog_proc<&TODAYS_DOLLARS_DIALOG_STEPS>, &g_option_dialog_open, &g_option_dialog_window},
    {"ccard", ccard_dialog_proc, &g_loan_dialog_open, &g_loan_dialog_window},
    {"ccard1", ccard1_dialog_proc, &g_loan_dialog_open, &g_loan_dialog_window},
    {"helocrev", helocrev_dialog_proc, &g_loan_dialog_open, &g_loan_dialog_window},
    {"heloc", heloc_dialog_proc, &g_heloc_dialog_open, &g_heloc_dialog_window},
    {"scenno", scenno_dialog_proc, &g_picker_dialog_open, &g_picker_dialog_window},
    {"scenorder", scenorder_dialog_proc, &g_picker_dialog_open, &g_picker_dialog_window},
};

const Editor* find_editor(const char* name) {
    for (const Editor& e : EDITORS)
        if (same_dialog_name(e.name, name)) return &e;
    return nullptr;
}

std::intptr_t open_loan_editor(const char* name, void* instance, WindowHandle owner) {
    const Editor* editor = find_editor(name);
    if (!editor) return 0;
    std::intptr_t result = run_dialog_template(instance, name, owner, editor->proc);
    if (result == -1) {
        // The dialog was never made: nothing may stay marked open, or the busy check refuses every command.
        *editor->open_flag = 0;
        *editor->window = nullptr;
        char text[96];
        std::snprintf(text, sizeof text, "The %s dialog could not be opened.", name);
        show_message_box(owner, text, "Dialog Error", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        return 0;
    }
    return result;
}

}  // namespace

void register_loan_editor_dialogs() {
    register_loan_editor_dialog_steps();
    for (const Editor& e : EDITORS) register_dialog(e.name, open_loan_editor);
}
