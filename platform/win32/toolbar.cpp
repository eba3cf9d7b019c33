// Win32 toolbar: TB_ENABLEBUTTON on the main window's toolbar.
#include "platform/toolbar.h"

#include <windows.h>
#include <commctrl.h>

namespace {
HWND g_toolbar_window = nullptr;
}

void platform_set_toolbar(WindowHandle toolbar) { g_toolbar_window = static_cast<HWND>(toolbar); }

void platform_show_toolbar() {
    if (g_toolbar_window) ShowWindow(g_toolbar_window, SW_SHOW);
}

void platform_enable_toolbar_button(int command_id, int enabled) {
    if (!g_toolbar_window) return;
    SendMessageA(g_toolbar_window, TB_ENABLEBUTTON, static_cast<WPARAM>(command_id), MAKELPARAM(enabled ? 1 : 0, 0));
}
