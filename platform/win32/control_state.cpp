// Win32 control states: EnableWindow on the dialog item.
#include "platform/control_state.h"

#include <windows.h>

void platform_enable_control(WindowHandle dialog, int control_id, int enabled) {
    HWND item = dialog ? GetDlgItem(static_cast<HWND>(dialog), control_id) : nullptr;
    if (item) EnableWindow(item, enabled ? TRUE : FALSE);
}

int platform_is_control_enabled(WindowHandle dialog, int control_id) {
    HWND item = dialog ? GetDlgItem(static_cast<HWND>(dialog), control_id) : nullptr;
    return item && IsWindowEnabled(item) ? 1 : 0;
}
