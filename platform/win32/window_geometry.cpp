// Win32 window geometry: GetWindowRect, GetSystemMetrics and SetWindowPos.
#include "platform/window_geometry.h"

#include <windows.h>

int platform_get_window_rect(WindowHandle window, ScreenRect* rect) {
    RECT r;
    if (!GetWindowRect(static_cast<HWND>(window), &r)) {
        *rect = {0, 0, 0, 0};
        return 0;
    }
    *rect = {r.left, r.top, r.right, r.bottom};
    return 1;
}

void platform_get_screen_size(int* width, int* height) {
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
}

void platform_move_window(WindowHandle window, int x, int y) {
    SetWindowPos(static_cast<HWND>(window), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
