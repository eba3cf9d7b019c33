// The Appreciation / Depreciation Rate Calculator (depcalc) and the Start Age dialog (start_age): the dialog
// frame and the portable steps.
#include "planner/calculators/calculator_fields.h"
#include "planner/calculators/depcalc_edit.h"
#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/model/win32/dialog_frame.h"

namespace {

const int DEPCALC_FIELDS[] = {DEPCALC_VALUE, DEPCALC_LATER_AGE};
const int START_AGE_FIELDS[] = {START_AGE_FIELD};

INT_PTR CALLBACK depcalc_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (!dialog_frame_message(dialog, message, wparam, DEPCALC_DIALOG_STEPS, answer)) return FALSE;
    if (message == WM_INITDIALOG) limit_entry_fields(dialog, DEPCALC_FIELDS);
    return answer;
}

INT_PTR CALLBACK start_age_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (!dialog_frame_message(dialog, message, wparam, START_AGE_DIALOG_STEPS, answer)) return FALSE;
    if (message == WM_INITDIALOG) limit_entry_fields(dialog, START_AGE_FIELDS);
    return answer;
}

}  // namespace

std::intptr_t open_depcalc_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, depcalc_dialog_proc);
}

std::intptr_t open_start_age_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, start_age_dialog_proc);
}
