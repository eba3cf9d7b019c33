// The print previews' window on Windows.
#include "common/print/win32/preview_window_win32.h"

#include "platform/win32/control_text.h"

#include <initializer_list>

namespace {

int on_page(HWND window, int x, int y) {
    RECT client;
    GetClientRect(window, &client);
    return preview_point_on_page(client.right, client.bottom, x, y);
}

}  // namespace

void size_preview_window(HWND window, int landscape) {
    const PreviewSize s = preview_window_size(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), landscape);
    SetWindowPos(window, nullptr, 0, 0, s.width, s.height, SWP_NOMOVE | SWP_NOZORDER);
}

int preview_screen_high_dpi() {
    HDC screen = GetDC(nullptr);
    const int high_dpi = GetDeviceCaps(screen, LOGPIXELSX) > 96;
    ReleaseDC(nullptr, screen);
    return high_dpi;
}

void place_preview_controls(HWND window, int high_dpi) {
    RECT client;
    GetClientRect(window, &client);
    int buttons = 0;
    for (int id : {1, 112, 113, 105, 107, 106}) {
        const int w = control_text_width(window, id) + 12;
        if (w > buttons) buttons = w;
    }
    PreviewControlPlace places[PREVIEW_CONTROL_COUNT];
    // The check box's text sits right of its box.
    preview_control_places(client.right, client.bottom, high_dpi, buttons, control_text_width(window, 104) + 22,
                           places);
    for (const PreviewControlPlace& p : places)
        MoveWindow(GetDlgItem(window, p.id), p.x, p.y, p.width, p.height, TRUE);
}

int set_preview_cursor(HWND dialog, const PreviewView& view) {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(dialog, &p);
    if (!view.fit || !on_page(dialog, p.x, p.y)) return 0;
    SetCursor(LoadCursor(nullptr, IDC_CROSS));
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
    return 1;
}

int click_preview(HWND dialog, PreviewView& view, UINT message, LPARAM lparam) {
    if (view.fit && !on_page(dialog, static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))))
        return 0;
    if (message == WM_LBUTTONDOWN) preview_click_in(view, GetScrollPos(dialog, SB_HORZ), GetScrollPos(dialog, SB_VERT));
    else preview_zoom_out(view);
    return 1;
}
