// Menu items: the few changes the planner makes to its menus by command id.
#pragma once
#include "platform/window_handle.h"

// An opaque menu handle (an HMENU on Windows).
using MenuHandle = void*;

// Removes the item with this command id from the menu (or one of its sub-menus); returns non-zero when removed.
int platform_menu_delete_item(MenuHandle menu, int command_id);

// Inserts a text item with command id `command_id` just before the item `before_command_id`; returns non-zero
// on success.
int platform_menu_insert_item(MenuHandle menu, int before_command_id, int command_id, const char* text);

// Inserts a separator with command id `command_id` just before the item `before_command_id`.
int platform_menu_insert_separator(MenuHandle menu, int before_command_id, int command_id);

// Redraws the menu bar of the window after its menu changed.
void platform_redraw_menu_bar(WindowHandle window);

// The state of one item, found by command id in the menu or its sub-menus (an id the menu lacks is ignored).
// Greys (0) or enables (non-zero) the item.
void platform_menu_enable_item(MenuHandle menu, int command_id, int enabled);
void platform_menu_check_item(MenuHandle menu, int command_id, int checked);
// Replaces the item by an enabled, unchecked text item with the same command id.
void platform_menu_set_item_text(MenuHandle menu, int command_id, const char* text);
