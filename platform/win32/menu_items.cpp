// Win32 menu items: DeleteMenu, InsertMenuA and DrawMenuBar by command id.
#include "platform/menu_items.h"

#include <windows.h>

int platform_menu_delete_item(MenuHandle menu, int command_id) {
    return DeleteMenu(static_cast<HMENU>(menu), static_cast<UINT>(command_id), MF_BYCOMMAND) ? 1 : 0;
}

int platform_menu_insert_item(MenuHandle menu, int before_command_id, int command_id, const char* text) {
    return InsertMenuA(static_cast<HMENU>(menu), static_cast<UINT>(before_command_id), MF_BYCOMMAND | MF_STRING,
                       static_cast<UINT_PTR>(command_id), text)
               ? 1
               : 0;
}

int platform_menu_insert_separator(MenuHandle menu, int before_command_id, int command_id) {
    return InsertMenuA(static_cast<HMENU>(menu), static_cast<UINT>(before_command_id), MF_BYCOMMAND | MF_SEPARATOR,
                       static_cast<UINT_PTR>(command_id), nullptr)
               ? 1
               : 0;
}

void platform_redraw_menu_bar(WindowHandle window) { DrawMenuBar(static_cast<HWND>(window)); }
