// Win32 dialog control text: GetDlgItemTextA.
#include "platform/dialog_text.h"

#include <windows.h>

#include <climits>

std::size_t platform_read_control_text(WindowHandle dialog, int control_id, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    int limit = size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
    UINT n = GetDlgItemTextA(static_cast<HWND>(dialog), control_id, out, limit);
    if (n >= size) n = static_cast<UINT>(size - 1);
    out[n] = '\0';
    return n;
}

void platform_draw_dialog_notice(WindowHandle dialog, const char* first, const char* second) {
    HWND window = static_cast<HWND>(dialog);
    if (!window) return;
    HDC dc = GetDC(window);
    if (!dc) return;
    RECT client;
    GetClientRect(window, &client);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    int line = metrics.tmHeight + metrics.tmExternalLeading;
    SetBkMode(dc, TRANSPARENT);
    RECT box = {client.left, client.bottom / 2 - line, client.right, client.bottom / 2};
    DrawTextA(dc, first, -1, &box, DT_CENTER | DT_SINGLELINE);
    OffsetRect(&box, 0, line);
    DrawTextA(dc, second, -1, &box, DT_CENTER | DT_SINGLELINE);
    ReleaseDC(window, dc);
}
