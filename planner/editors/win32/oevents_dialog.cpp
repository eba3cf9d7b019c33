// The Add Event chooser (template oevents): modal over the main window, placed at the main window's top-left
// corner. Its buttons go to the portable steps of add_event_choice.h.
#include "planner/editors/add_event_choice.h"
#include "planner/editors/win32/event_list_pane.h"
#include "planner/model/win32/dialog_frame.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/shell_hooks.h"

namespace {

void close_chooser(HWND dialog) {
    g_add_event_open = 0;
    g_add_event_window = nullptr;
    EndDialog(dialog, 0);
}

INT_PTR CALLBACK oevents_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: {
            INT_PTR answer = TRUE;
            dialog_frame_message(dialog, message, wparam, OEVENTS_DIALOG_STEPS, answer);
            g_add_event_window = dialog;
            RECT main{};
            if (GetWindowRect(static_cast<HWND>(main_window_handle()), &main))
                SetWindowPos(dialog, HWND_TOP, main.left, main.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            return TRUE;
        }
        case WM_MOVE: repaint_main_frame(); return FALSE;
        case WM_CLOSE: return TRUE;   // only "OK" closes the chooser
        case WM_COMMAND: {
            // The whole command word must be the button's id: a click.
            if (HIWORD(wparam) != BN_CLICKED) return TRUE;
            const int id = LOWORD(wparam);
            if (id == IDOK || id == IDCANCEL) return TRUE;   // Enter and Esc do nothing
            if (OEVENTS_DIALOG_STEPS.command(dialog, id, BN_CLICKED) != DIALOG_STAYS_OPEN) {
                close_chooser(dialog);
                return TRUE;
            }
            if (WindowHandle pane = event_list_pane_handle()) InvalidateRect(static_cast<HWND>(pane), nullptr, TRUE);
            return TRUE;
        }
        default: return FALSE;
    }
}

}  // namespace

std::intptr_t show_oevents_dialog(void* instance, WindowHandle owner) {
    if (g_add_event_open && g_add_event_window) {
        BringWindowToTop(static_cast<HWND>(g_add_event_window));
        return 0;
    }
    run_dialog_template(instance, "oevents", owner, oevents_dialog_proc);
    g_add_event_open = 0;
    g_add_event_window = nullptr;
    return 0;
}
