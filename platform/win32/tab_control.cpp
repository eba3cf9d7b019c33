// Win32 tab control: the TCM_ messages of the common controls.
#include "platform/tab_control.h"

#include <windows.h>
#include <commctrl.h>

void platform_tab_delete_all(WindowHandle tabs) { SendMessageA(static_cast<HWND>(tabs), TCM_DELETEALLITEMS, 0, 0); }

void platform_tab_insert(WindowHandle tabs, int index, const char* text) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(text ? text : "");
    SendMessageA(static_cast<HWND>(tabs), TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

int platform_tab_count(WindowHandle tabs) {
    return static_cast<int>(SendMessageA(static_cast<HWND>(tabs), TCM_GETITEMCOUNT, 0, 0));
}

int platform_tab_row_count(WindowHandle tabs) {
    int rows = static_cast<int>(SendMessageA(static_cast<HWND>(tabs), TCM_GETROWCOUNT, 0, 0));
    return rows > 0 ? rows : 1;
}

int platform_tab_selection(WindowHandle tabs) {
    return static_cast<int>(SendMessageA(static_cast<HWND>(tabs), TCM_GETCURSEL, 0, 0));
}

void platform_tab_select(WindowHandle tabs, int index) {
    SendMessageA(static_cast<HWND>(tabs), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void platform_tab_highlight(WindowHandle tabs, int index, int on) {
    SendMessageA(static_cast<HWND>(tabs), TCM_HIGHLIGHTITEM, static_cast<WPARAM>(index), MAKELPARAM(on ? 1 : 0, 0));
}
