// List views of dialogs through the common controls.
#include "platform/list_view.h"

#include <windows.h>
#include <commctrl.h>

void platform_clear_list_rows(WindowHandle dialog, int control_id) {
    HWND list = GetDlgItem(static_cast<HWND>(dialog), control_id);
    if (list) SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
}

void platform_add_list_row(WindowHandle dialog, int control_id, const char* const* cells, int count) {
    HWND list = GetDlgItem(static_cast<HWND>(dialog), control_id);
    if (!list || count <= 0) return;
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = const_cast<char*>(cells[0]);
    int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0) return;
    for (int c = 1; c < count; ++c) {
        LVITEMA cell = {};
        cell.iSubItem = c;
        cell.pszText = const_cast<char*>(cells[c]);
        SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    }
}
