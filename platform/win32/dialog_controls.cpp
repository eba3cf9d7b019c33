// Win32 dialog controls: EnableWindow, IsWindowEnabled and EM_LIMITTEXT on a dialog's child.
#include "platform/dialog_controls.h"

#include <windows.h>

void platform_enable_control(WindowHandle dialog, int control_id, int enabled) {
    HWND control = dialog ? GetDlgItem(static_cast<HWND>(dialog), control_id) : nullptr;
    if (control) EnableWindow(control, enabled ? TRUE : FALSE);
}

int platform_is_control_enabled(WindowHandle dialog, int control_id) {
    HWND control = dialog ? GetDlgItem(static_cast<HWND>(dialog), control_id) : nullptr;
    return control && IsWindowEnabled(control) ? 1 : 0;
}

void platform_enable_window(WindowHandle window, int enabled) {
    if (window) EnableWindow(static_cast<HWND>(window), enabled ? TRUE : FALSE);
}

int platform_is_window_enabled(WindowHandle window) {
    return window && IsWindowEnabled(static_cast<HWND>(window)) ? 1 : 0;
}

void platform_limit_control_text(WindowHandle dialog, int control_id, int characters) {
    if (dialog) SendDlgItemMessageA(static_cast<HWND>(dialog), control_id, EM_LIMITTEXT, characters, 0);
}
