// The Mortgage Calculator dialog (template mortgagec): the dialog frame and the portable steps, with each entry
// field holding no more characters than the calculator reads.
#include "planner/calculators/calculator_fields.h"
#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/calculators/mortgage_calculator.h"
#include "planner/model/win32/dialog_frame.h"

namespace {

const int ENTRY_FIELDS[] = {MORTGAGEC_AMOUNT, MORTGAGEC_DOWN_PAYMENT, MORTGAGEC_RATE, MORTGAGEC_YEARS};

INT_PTR CALLBACK mortgagec_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (!dialog_frame_message(dialog, message, wparam, MORTGAGEC_DIALOG_STEPS, answer)) return FALSE;
    if (message == WM_INITDIALOG) limit_entry_fields(dialog, ENTRY_FIELDS);
    return answer;
}

}  // namespace

std::intptr_t open_mortgagec_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, mortgagec_dialog_proc);
}
