// What the engine's dialog procedures do alike: centring and filling on open, repainting the main window's
// frame when moved, and the option-dialog flag while one runs.
#include "planner/engine/engine_dialog_frame.h"

#include "planner/shell/open_dialogs.h"
#include "planner/shell/shell_hooks.h"
#include "planner/shell/window_centring.h"

void repaint_main_frame() {
    if (WindowHandle main = main_window_handle()) SendMessageA(static_cast<HWND>(main), WM_NCPAINT, 1, 0);
}

bool engine_dialog_frame_message(HWND dialog, UINT message, void (*init)(WindowHandle), INT_PTR& answer) {
    switch (message) {
        case WM_INITDIALOG:
            center_window(dialog);
            init(dialog);
            answer = TRUE;
            return true;
        case WM_MOVE:
            repaint_main_frame();
            answer = FALSE;
            return true;
    }
    return false;
}

INT_PTR run_option_dialog(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc) {
    g_option_dialog_open = 1;
    INT_PTR result = DialogBoxParamA(instance, name, owner, proc, 0);
    g_option_dialog_open = 0;
    g_option_dialog_window = nullptr;
    return result;
}
