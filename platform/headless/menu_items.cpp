// Headless menus: each menu is an ordered list of items kept in memory.
#include "platform/menu_items.h"
#include "platform/headless/menu_items_setting.h"

#include <map>

namespace {
std::map<MenuHandle, std::vector<MenuItem>>& menus() {
    static std::map<MenuHandle, std::vector<MenuItem>> all;
    return all;
}
int g_redraws = 0;

int insert_before(MenuHandle menu, int before_command_id, const MenuItem& item) {
    if (!menu) return 0;
    std::vector<MenuItem>& items = menus()[menu];
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->command_id == before_command_id) {
            items.insert(it, item);
            return 1;
        }
    }
    return 0;
}
}  // namespace

std::vector<MenuItem>& menu_items(MenuHandle menu) { return menus()[menu]; }
int menu_bar_redraws() { return g_redraws; }
void clear_menus() {
    menus().clear();
    g_redraws = 0;
}

int platform_menu_delete_item(MenuHandle menu, int command_id) {
    if (!menu) return 0;
    std::vector<MenuItem>& items = menus()[menu];
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->command_id == command_id) {
            items.erase(it);
            return 1;
        }
    }
    return 0;
}

int platform_menu_insert_item(MenuHandle menu, int before_command_id, int command_id, const char* text) {
    return insert_before(menu, before_command_id, {command_id, text ? text : "", false});
}

int platform_menu_insert_separator(MenuHandle menu, int before_command_id, int command_id) {
    return insert_before(menu, before_command_id, {command_id, "", true});
}

void platform_redraw_menu_bar(WindowHandle) { ++g_redraws; }
