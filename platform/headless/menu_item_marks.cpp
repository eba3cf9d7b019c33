// Headless menus: the enabled state, check mark and text of an item.
#include "platform/menu_items.h"
#include "platform/headless/menu_items_setting.h"

namespace {
MenuItem* find_item(MenuHandle menu, int command_id) {
    if (!menu) return nullptr;
    for (MenuItem& item : menu_items(menu))
        if (item.command_id == command_id) return &item;
    return nullptr;
}
}  // namespace

void platform_menu_enable_item(MenuHandle menu, int command_id, int enabled) {
    if (MenuItem* item = find_item(menu, command_id)) item->enabled = enabled != 0;
}

void platform_menu_check_item(MenuHandle menu, int command_id, int checked) {
    if (MenuItem* item = find_item(menu, command_id)) item->checked = checked != 0;
}

void platform_menu_set_item_text(MenuHandle menu, int command_id, const char* text) {
    if (MenuItem* item = find_item(menu, command_id)) {
        item->text = text ? text : "";
        item->separator = false;
        item->enabled = true;
        item->checked = false;
    }
}
