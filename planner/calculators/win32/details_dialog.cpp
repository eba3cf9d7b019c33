// The Refinance Analysis Details dialog (template Details): the yearly pairs of the last analysis in a list box.
#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/calculators/schedule_window_steps.h"
#include "planner/model/win32/dialog_frame.h"

#include <string>

namespace {

void fill_details_list(HWND dialog) {
    const ScheduleCells& rows = *g_refinance_schedule_list.rows;
    for (int r = 0; r < rows.row_count; ++r) {
        std::string line = rows.cells[r][0];
        for (int c = 1; c < SCHEDULE_COLUMNS; ++c) line += std::string("\t") + rows.cells[r][c];
        SendDlgItemMessageA(dialog, DETAILS_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
}

INT_PTR CALLBACK details_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (!dialog_frame_message(dialog, message, wparam, DETAILS_STEPS, answer)) return FALSE;
    if (message == WM_INITDIALOG) fill_details_list(dialog);
    return answer;
}

}  // namespace

std::intptr_t open_details_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, details_dialog_proc);
}
