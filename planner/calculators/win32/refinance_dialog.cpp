// The Refinance Analysis dialog (template refinance): the dialog frame and the portable steps; a field that
// loses the focus updates the refinanced amount, which the dialog's private message shows.
#include "planner/calculators/calculator_fields.h"
#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/calculators/refinance_edit.h"
#include "planner/model/command_state.h"
#include "planner/model/win32/dialog_frame.h"

namespace {

const int ENTRY_FIELDS[] = {REFINANCE_START_AGE, REFINANCE_AMOUNT,    REFINANCE_RATE,          REFINANCE_YEARS,
                            REFINANCE_AGE,       REFINANCE_CASH_OUT,  REFINANCE_NEW_RATE,      REFINANCE_NEW_YEARS,
                            REFINANCE_CLOSING_COSTS, REFINANCE_POINTS, REFINANCE_TAX_RATE, REFINANCE_SAVINGS_RATE};

INT_PTR CALLBACK refinance_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == REFINANCE_SHOW_AMOUNT_MESSAGE) {
        show_refinanced_amount(dialog);
        return TRUE;
    }
    INT_PTR answer = FALSE;
    if (!dialog_frame_message(dialog, message, wparam, REFINANCE_DIALOG_STEPS, answer)) return FALSE;
    if (message == WM_INITDIALOG) {
        limit_entry_fields(dialog, ENTRY_FIELDS);
        EnableWindow(GetDlgItem(dialog, REFINANCE_NEW_AMOUNT), FALSE);
        if (!g_edit_from_event_list) {
            EnableWindow(GetDlgItem(dialog, REFINANCE_CREATE), FALSE);
        } else {
            HWND age = GetDlgItem(dialog, REFINANCE_AGE);
            SetFocus(age);
            SendMessageA(age, EM_SETSEL, 0, -1);
            answer = FALSE;   // the focus was set here
        }
    }
    return answer;
}

}  // namespace

std::intptr_t open_refinance_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, refinance_dialog_proc);
}
