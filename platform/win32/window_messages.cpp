// Win32 window messages: SendMessageA, PostMessageA, InvalidateRect, BringWindowToTop, DestroyWindow.
#include "platform/window_messages.h"

#include <windows.h>

void platform_send_command(WindowHandle window, int command_id) {
    SendMessageA(static_cast<HWND>(window), WM_COMMAND, MAKEWPARAM(command_id, 0), 0);
}

void platform_post_command(WindowHandle window, int command_id) {
    PostMessageA(static_cast<HWND>(window), WM_COMMAND, MAKEWPARAM(command_id, 0), 0);
}

void platform_send_notification(WindowHandle window, WindowHandle from, int id, int code) {
    NMHDR header = {};
    header.hwndFrom = static_cast<HWND>(from);
    header.idFrom = static_cast<UINT_PTR>(id);
    header.code = static_cast<UINT>(code);
    SendMessageA(static_cast<HWND>(window), WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&header));
}

void platform_post_close(WindowHandle window) { PostMessageA(static_cast<HWND>(window), WM_CLOSE, 0, 0); }

void platform_repaint_window(WindowHandle window) {
    if (window) InvalidateRect(static_cast<HWND>(window), nullptr, TRUE);
}

void platform_bring_window_to_top(WindowHandle window) {
    if (window) BringWindowToTop(static_cast<HWND>(window));
}

void platform_destroy_window(WindowHandle window) {
    if (window) DestroyWindow(static_cast<HWND>(window));
}

int platform_window_exists(WindowHandle window) { return window && IsWindow(static_cast<HWND>(window)) ? 1 : 0; }

void platform_set_window_text(WindowHandle window, const char* text) {
    if (window) SetWindowTextA(static_cast<HWND>(window), text ? text : "");
}

int platform_window_is_minimised(WindowHandle window) {
    return window && IsIconic(static_cast<HWND>(window)) ? 1 : 0;
}

void platform_repaint_window_frame(WindowHandle window) {
    if (window) SendMessageA(static_cast<HWND>(window), WM_NCPAINT, 1, 0);
}

void platform_set_wait_cursor(int on) { SetCursor(LoadCursorA(nullptr, on ? IDC_WAIT : IDC_ARROW)); }
void platform_move_pointer(int x, int y) { SetCursorPos(x, y); }
