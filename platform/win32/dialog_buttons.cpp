// Win32 dialog buttons: CheckDlgButton.
#include "platform/dialog_buttons.h"

#include <windows.h>

void platform_set_button_checked(WindowHandle dialog, int control_id, int checked) {
    if (dialog) CheckDlgButton(static_cast<HWND>(dialog), control_id, checked ? BST_CHECKED : BST_UNCHECKED);
}
