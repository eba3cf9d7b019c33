// Win32 menus: EnableMenuItem, CheckMenuItem and ModifyMenuA by command id.
#include "platform/menu_items.h"

#include <windows.h>

void platform_menu_enable_item(MenuHandle menu, int command_id, int enabled) {
    if (!menu) return;
    EnableMenuItem(static_cast<HMENU>(menu), static_cast<UINT>(command_id),
                   MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
}

void platform_menu_check_item(MenuHandle menu, int command_id, int checked) {
    if (!menu) return;
    CheckMenuItem(static_cast<HMENU>(menu), static_cast<UINT>(command_id),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void platform_menu_set_item_text(MenuHandle menu, int command_id, const char* text) {
    if (!menu) return;
    ModifyMenuA(static_cast<HMENU>(menu), static_cast<UINT>(command_id),
                MF_BYCOMMAND | MF_STRING | MF_ENABLED | MF_UNCHECKED, static_cast<UINT_PTR>(command_id),
                text ? text : "");
}
