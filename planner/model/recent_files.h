// The recently used scenarios: six paths, most recent first, and their items in the File menu.
#pragma once
#include "platform/menu_items.h"

#include <cstddef>

constexpr int RECENT_FILE_COUNT = 6;
constexpr std::size_t RECENT_PATH_SIZE = 264;

// Empty entries only at the end.
extern char g_recent_paths[RECENT_FILE_COUNT][RECENT_PATH_SIZE];

// Command ids of the six items "(1) ".."(6) ", the separator after them and the About item they stand before.
constexpr int RECENT_FILE_COMMANDS[RECENT_FILE_COUNT] = {602, 603, 604, 605, 606, 609};
constexpr int RECENT_FILES_SEPARATOR = 607;
constexpr int ABOUT_COMMAND = 6;

// Puts a path longer than 3 characters first (the sixth entry drops out), then removes repeated entries compared
// without regard to case, keeping the earlier one and closing the gap. A null path only removes repeats.
void add_recent_path(const char* path);

// add_recent_path, then the menu items 602-606, 609 and the separator 607 are rebuilt before About (6) from the
// leading non-empty entries, and the menu bar is redrawn.
void update_recent_files_menu(MenuHandle menu, const char* path);

// Empties the whole list.
void clear_recent_paths();

// Removes every entry that is path (without regard to case), closing the gaps.
void remove_recent_path(const char* path);

// Two paths compared without regard to case, as the list compares them.
bool same_path(const char* a, const char* b);
