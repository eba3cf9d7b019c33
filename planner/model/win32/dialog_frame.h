// What every dialog procedure of the planner does alike (Windows side only): centring and the portable opening
// step on WM_INITDIALOG, repainting the main window's frame when moved, and handing each control's command to
// the portable command step, ending the dialog when that step says so.
#pragma once
#include "common/helpers/dialog_table.h"

#include <windows.h>

// Repaints the main window's frame (a dialog moved over it leaves it unpainted).
void repaint_main_frame();

// Answers WM_INITDIALOG, WM_MOVE and WM_COMMAND through steps. Returns true for those, with the procedure's
// answer in `answer`; false for any other message.
bool dialog_frame_message(HWND dialog, UINT message, WPARAM wparam, const DialogSteps& steps, INT_PTR& answer);

// The whole procedure of a dialog that needs nothing but the frame and its portable steps.
template <const DialogSteps* STEPS>
INT_PTR CALLBACK steps_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    INT_PTR answer = FALSE;
    if (dialog_frame_message(dialog, message, wparam, *STEPS, answer)) return answer;
    return FALSE;
}

// Runs the dialog of template `name` modally with `proc`; returns what it ended with.
std::intptr_t run_dialog_template(void* instance, const char* name, WindowHandle owner, DLGPROC proc);

// Runs the template of a child pane (`name`) modally as a captioned popup over owner, as a modal dialog under
// a disabled owner must be; `param` reaches its WM_INITDIALOG. 0 when the template cannot be read.
std::intptr_t run_pane_template_as_popup(void* instance, const char* name, WindowHandle owner, DLGPROC proc,
                                         LPARAM param);
