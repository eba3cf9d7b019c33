// How wide a control's text is in the control's own font.
#include "platform/win32/control_text.h"

int control_text_width(HWND window, int id) {
    HWND control = GetDlgItem(window, id);
    if (!control) return 0;
    char text[256] = "";
    const int length = GetWindowTextA(control, text, sizeof text);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, length, &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size.cx;
}
