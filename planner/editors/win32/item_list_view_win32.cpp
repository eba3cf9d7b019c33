// Making the item list view of the budget and itemized-list dialogs.
#include "planner/editors/win32/item_list_view_win32.h"

#include <commctrl.h>

RECT take_list_place(HWND dialog, int place_id, int grow) {
    HWND place = GetDlgItem(dialog, place_id);
    RECT r = {0, 0, 200, 100};
    if (place) {
        GetWindowRect(place, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        ShowWindow(place, SW_HIDE);
    }
    r.left -= grow;
    r.right += grow;
    return r;
}

HWND create_item_list_view(HWND dialog, HINSTANCE instance, int list_id, int x, int y, int width, int height,
                           const ItemListColumn* columns, int count) {
    HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, x, y, width,
                                height, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(list_id)), instance,
                                nullptr);
    if (!list) return nullptr;
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int i = 0; i < count; ++i) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        column.fmt = columns[i].align;
        column.cx = columns[i].width;
        column.pszText = const_cast<char*>(columns[i].title);
        column.iSubItem = i;
        SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
    }
    return list;
}
