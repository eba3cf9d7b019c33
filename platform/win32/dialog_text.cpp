// Win32 dialog control text: GetDlgItemTextA.
#include "platform/dialog_text.h"

#include "platform/drawing.h"
#include "platform/win32/drawing_gdi.h"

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

DrawSurface* platform_dialog_surface(WindowHandle dialog, int* width, int* height) {
    HWND window = static_cast<HWND>(dialog);
    if (!window) return nullptr;
    HDC dc = GetDC(window);
    if (!dc) return nullptr;
    RECT client;
    GetClientRect(window, &client);
    if (width) *width = client.right;
    if (height) *height = client.bottom;
    DrawSurface* surface = make_gdi_surface(dc);
    if (!surface) ReleaseDC(window, dc);
    return surface;
}

void platform_release_dialog_surface(WindowHandle dialog, DrawSurface* surface) {
    if (!surface) return;
    HDC dc = static_cast<HDC>(gdi_surface_dc(surface));
    free_draw_surface(surface);
    ReleaseDC(static_cast<HWND>(dialog), dc);
}
