// The Equity Loan dialog (template second): the dialog frame and the portable steps, each entry field holding
// no more characters than the dialog reads.
#include "planner/calculators/calculator_fields.h"
#include "planner/calculators/equity_loan_edit.h"
#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/model/win32/dialog_frame.h"

namespace {

const int ENTRY_FIELDS[] = {EQUITY_START_AGE, EQUITY_PAYOFF_AGE, EQUITY_AMOUNT, EQUITY_DOWN_PAYMENT,
                            EQUITY_RATE,      EQUITY_YEARS,      EQUITY_COST};

INT_PTR CALLBACK second_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (!dialog_frame_message(dialog, message, wparam, SECOND_DIALOG_STEPS, answer)) return FALSE;
    if (message == WM_INITDIALOG) {
        limit_entry_fields(dialog, ENTRY_FIELDS);
        SendDlgItemMessageA(dialog, EQUITY_NAME, EM_LIMITTEXT, 49, 0);
    }
    return answer;
}

}  // namespace

std::intptr_t open_second_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, second_dialog_proc);
}
