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
