// The About dialog: product, maker and version lines with the program icon and an OK button.
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/host/shell_dialogs.h"
#include "common/helpers/window_centring.h"

#include <windows.h>

namespace {

INT_PTR CALLBACK about_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        center_window(dialog);
        g_about_window = dialog;
        g_about_open = 1;
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wparam) == 101 || LOWORD(wparam) == IDCANCEL) {
            g_about_open = 0;
            EndDialog(dialog, 1);
            return TRUE;
        }
        return FALSE;
    case WM_MOVE:
    case WM_CLOSE:
        if (g_main_window) SendMessageA(static_cast<HWND>(g_main_window), WM_NCPAINT, 1, 0);
        if (message == WM_CLOSE) {
            g_about_open = 0;
            EndDialog(dialog, 1);
        }
        return TRUE;
    case WM_DESTROY:
        g_about_open = 0;
        g_about_window = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

std::intptr_t show_about_dialog(void* instance, WindowHandle owner) {
    return DialogBoxParamA(static_cast<HINSTANCE>(instance), "about", static_cast<HWND>(owner), about_dialog_proc, 0);
}
