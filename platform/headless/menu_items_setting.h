// Test hooks of the headless menus: a menu is a list of items a test lays out and reads back.
#pragma once
#include "platform/menu_items.h"

#include <string>
#include <vector>

struct MenuItem {
    int command_id;
    std::string text;  // empty for a separator
    bool separator;
    bool enabled = true;
    bool checked = false;
};

// The items of a menu, in order; a test may set them before the code under test changes them.
std::vector<MenuItem>& menu_items(MenuHandle menu);
// Number of menu-bar redraws since the last clear.
int menu_bar_redraws();
// Forgets every menu and the redraw count.
void clear_menus();
