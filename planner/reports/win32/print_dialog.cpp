// The print dialog's hook (templates MYPRINT and MYPRINT1), the listing job's cancel window (PrCancel), and
// the registration of the print preview, as Windows shows them.
#include "planner/reports/print_abort.h"
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_preview_steps.h"
#include "planner/model/win32/dialog_frame.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/window_centring.h"

#include <windows.h>

void close_print_preview_window();
std::intptr_t open_print_preview_dialog(const char* name, void* instance, WindowHandle owner);
void register_window_image_printer();

namespace {

HWND g_print_dialog_window = nullptr;
HWND g_cancel_window = nullptr;

std::uintptr_t print_dialog_hook_proc(WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t) {
    HWND dialog = static_cast<HWND>(window);
    g_print_dialog_window = dialog;
    switch (message) {
    case WM_INITDIALOG: center_window(dialog); return 0;
    case WM_MOVE: repaint_main_frame(); return 0;
    case WM_CLOSE: close_print_preview_window(); return 0;
    case WM_COMMAND:
        if (LOWORD(wparam) == IDCANCEL) {
            repaint_main_frame();
            close_print_preview_window();
            print_dialog_cancelled();
            return 0;
        }
        if (LOWORD(wparam) == PRINT_PREVIEW_BUTTON) {
            print_dialog_preview(dialog);
            return 1;  // the dialog stays open for Print or Cancel
        }
        return 0;
    default: return 0;
    }
}

INT_PTR CALLBACK prcancel_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == WM_MOVE) {
        repaint_main_frame();
        return FALSE;
    }
    if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) {
        cancel_listing_print();
        repaint_main_frame();
        return TRUE;
    }
    (void)dialog;
    return FALSE;
}

void show_cancel_window(const char* text) {
    if (!g_cancel_window) {
        g_cancel_window = CreateDialogParamA(static_cast<HINSTANCE>(program_instance()), "PrCancel",
                                             static_cast<HWND>(main_window_handle()), prcancel_dialog_proc, 0);
        if (!g_cancel_window) return;
        center_window(g_cancel_window);
    }
    SetDlgItemTextA(g_cancel_window, 102, text);
    ShowWindow(g_cancel_window, SW_SHOWNORMAL);
    UpdateWindow(g_cancel_window);
}

void destroy_cancel_window() {
    if (g_cancel_window) DestroyWindow(g_cancel_window);
    g_cancel_window = nullptr;
}

}  // namespace

void register_print_dialogs() {
    register_print_dialog_steps();
    g_print_dialog_hook = print_dialog_hook_proc;
    g_show_cancel_window = show_cancel_window;
    g_close_cancel_window = destroy_cancel_window;
    register_dialog("printpreview", open_print_preview_dialog);
    register_window_image_printer();
}
