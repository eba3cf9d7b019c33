// The analysis calculators' dialog procedures in the dialog table (Windows build). Every one hands its messages
// to the dialog frame and its portable steps; the trade-off analysis also has its up-down control.
#include "planner/calculators/analysis_calculators.h"

#include "planner/model/win32/dialog_frame.h"

#include <commctrl.h>

namespace {

INT_PTR CALLBACK trade_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_VSCROLL) {
        HWND up_down = GetDlgItem(dialog, TRADE_UP_DOWN);
        if (up_down && reinterpret_cast<HWND>(lparam) == up_down) {
            trade_up_down_moved(dialog, static_cast<short>(HIWORD(wparam)));
            return TRUE;
        }
    }
    INT_PTR answer = FALSE;
    if (dialog_frame_message(dialog, message, wparam, TRADE_DIALOG_STEPS, answer)) {
        if (message == WM_INITDIALOG) {
            // The up-down of the periods field: right-aligned against it, writing its position as a number.
            HWND up_down = CreateWindowExA(
                0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_BORDER | UDS_ALIGNRIGHT | UDS_ARROWKEYS |
                UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 380, 225, 5, 12, dialog,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(TRADE_UP_DOWN)), GetModuleHandleA(nullptr), nullptr);
            if (up_down) {
                // Range and position are set before the field becomes the buddy, so the field keeps the number
                // as shown (a negative one included) until the arrows change it.
                int position = static_cast<int>(GetDlgItemInt(dialog, TRADE_PERIODS_FIELD, nullptr, TRUE));
                SendMessageA(up_down, UDM_SETRANGE32, 0, TRADE_MOST_UP_DOWN);
                SendMessageA(up_down, UDM_SETPOS32, 0,
                             position < 0 ? 0 : (position > TRADE_MOST_UP_DOWN ? TRADE_MOST_UP_DOWN : position));
                SendMessageA(up_down, UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetDlgItem(dialog, TRADE_PERIODS_FIELD)), 0);
            }
        }
        return answer;
    }
    return FALSE;
}

template <DLGPROC Proc>
std::intptr_t open_with(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, Proc);
}

}  // namespace

void register_analysis_calculator_dialogs() {
    register_analysis_calculator_dialog_steps();
    register_dialog("taxinf", open_with<steps_dialog_proc<&TAXINF_DIALOG_STEPS>>);
    register_dialog("accel", open_with<steps_dialog_proc<&ACCEL_DIALOG_STEPS>>);
    register_dialog("inflate", open_with<steps_dialog_proc<&INFLATE_DIALOG_STEPS>>);
    register_dialog("trade", open_with<trade_dialog_proc>);
    register_dialog("effective", open_with<steps_dialog_proc<&EFFECTIVE_DIALOG_STEPS>>);
}
