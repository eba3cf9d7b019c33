// Win32 dialog fields: SetDlgItemTextA and IsDlgButtonChecked.
#include "platform/dialog_fields.h"

#include <windows.h>

void platform_set_control_text(WindowHandle dialog, int control_id, const char* text) {
    if (dialog) SetDlgItemTextA(static_cast<HWND>(dialog), control_id, text ? text : "");
}

int platform_is_button_checked(WindowHandle dialog, int control_id) {
    if (!dialog) return 0;
    return IsDlgButtonChecked(static_cast<HWND>(dialog), control_id) == BST_CHECKED ? 1 : 0;
}
