// Win32 combo boxes: CB_RESETCONTENT, CB_ADDSTRING, CB_SETCURSEL and CB_GETCURSEL on the dialog's control.
#include "platform/combo_box.h"

#include <windows.h>

namespace {
HWND combo_window(WindowHandle dialog, int control_id) {
    return GetDlgItem(static_cast<HWND>(dialog), control_id);
}
}  // namespace

void platform_reset_combo(WindowHandle dialog, int control_id) {
    SendMessageA(combo_window(dialog, control_id), CB_RESETCONTENT, 0, 0);
}

int platform_add_combo_text(WindowHandle dialog, int control_id, const char* text) {
    LRESULT index = SendMessageA(combo_window(dialog, control_id), CB_ADDSTRING, 0,
                                 reinterpret_cast<LPARAM>(text ? text : ""));
    return index < 0 ? -1 : static_cast<int>(index);
}

void platform_set_combo_selection(WindowHandle dialog, int control_id, int index) {
    SendMessageA(combo_window(dialog, control_id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int platform_get_combo_selection(WindowHandle dialog, int control_id) {
    LRESULT index = SendMessageA(combo_window(dialog, control_id), CB_GETCURSEL, 0, 0);
    return index < 0 ? -1 : static_cast<int>(index);
}
