// What every dialog procedure of the planner does alike: centring and filling on open, repainting the main
// window's frame when moved, and the portable command step for every control.
#include "planner/shell/dialog_frame.h"

#include "planner/shell/main_window_state.h"
#include "planner/shell/window_centring.h"

static_assert(CONTROL_CLICKED == BN_CLICKED && CONTROL_SELECTION_CHANGED == CBN_SELCHANGE &&
              CONTROL_DOUBLE_CLICKED == CBN_DBLCLK && CONTROL_TEXT_CHANGED == EN_CHANGE);

void repaint_main_frame() {
    if (g_main_window) SendMessageA(static_cast<HWND>(g_main_window), WM_NCPAINT, 1, 0);
}

bool dialog_frame_message(HWND dialog, UINT message, WPARAM wparam, const DialogSteps& steps, INT_PTR& answer) {
    switch (message) {
        case WM_INITDIALOG:
            center_window(dialog);
            if (steps.init) steps.init(dialog);
            answer = TRUE;
            return true;
        case WM_MOVE:
            repaint_main_frame();
            answer = FALSE;
            return true;
        case WM_COMMAND: {
            int end = steps.command ? steps.command(dialog, LOWORD(wparam), HIWORD(wparam)) : DIALOG_STAYS_OPEN;
            if (end != DIALOG_STAYS_OPEN) EndDialog(dialog, end);
            answer = TRUE;
            return true;
        }
    }
    return false;
}

std::intptr_t run_dialog_template(void* instance, const char* name, WindowHandle owner, DLGPROC proc) {
    return DialogBoxParamA(static_cast<HINSTANCE>(instance), name, static_cast<HWND>(owner), proc, 0);
}
