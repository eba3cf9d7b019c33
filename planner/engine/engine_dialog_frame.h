// What the engine's dialog procedures do alike: centring and filling on open, repainting the main window's
// frame when moved, and the option-dialog flag while one runs (Windows side only).
#pragma once
#include "platform/window_handle.h"

#include <windows.h>

// Repaints the main window's frame (a dialog moved over it leaves it unpainted).
void repaint_main_frame();
// Answers the messages every engine dialog treats alike: WM_INITDIALOG centres the dialog and fills it through
// `init`, WM_MOVE repaints the main window's frame. Returns true for those, with the procedure's answer in
// `answer`; false for any other message.
bool engine_dialog_frame_message(HWND dialog, UINT message, void (*init)(WindowHandle), INT_PTR& answer);
// Runs the modal dialog of template `name` with g_option_dialog_open set while it shows; afterwards the flag and
// g_option_dialog_window are cleared. Returns what the dialog ended with.
INT_PTR run_option_dialog(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc);
