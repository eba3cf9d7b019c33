// The recently used scenarios: six paths, most recent first, and their items in the File menu.
#include "planner/model/recent_files.h"

#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"

#include <cctype>
#include <cstdio>
#include <cstring>

char g_recent_paths[RECENT_FILE_COUNT][RECENT_PATH_SIZE];

bool same_path(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

namespace {

void remove_entry(int index) {
    for (int i = index; i + 1 < RECENT_FILE_COUNT; ++i) copy_text(g_recent_paths[i], g_recent_paths[i + 1]);
    g_recent_paths[RECENT_FILE_COUNT - 1][0] = '\0';
}

}  // namespace

void clear_recent_paths() { std::memset(g_recent_paths, 0, sizeof g_recent_paths); }

void remove_recent_path(const char* path) {
    if (!path) return;
    for (int i = 0; i < RECENT_FILE_COUNT;) {
        if (g_recent_paths[i][0] && same_path(g_recent_paths[i], path))
            remove_entry(i);
        else
            ++i;
    }
}

void add_recent_path(const char* path) {
    if (path && std::strlen(path) > 3) {
        // The path may be one of the entries themselves: take a copy before shifting.
        char first[RECENT_PATH_SIZE];
        copy_text(first, path);
        for (int i = RECENT_FILE_COUNT - 1; i > 0; --i) copy_text(g_recent_paths[i], g_recent_paths[i - 1]);
        copy_text(g_recent_paths[0], first);
    }
    for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
        if (!g_recent_paths[i][0]) continue;
        for (int j = i + 1; j < RECENT_FILE_COUNT;) {
            if (g_recent_paths[j][0] && same_path(g_recent_paths[i], g_recent_paths[j]))
                remove_entry(j);
            else
                ++j;
        }
    }
    // Empty entries only at the end.
    for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
        if (g_recent_paths[i][0]) continue;
        int next = i + 1;
        while (next < RECENT_FILE_COUNT && !g_recent_paths[next][0]) ++next;
        if (next == RECENT_FILE_COUNT) break;
        copy_text(g_recent_paths[i], g_recent_paths[next]);
        g_recent_paths[next][0] = '\0';
    }
}

void update_recent_files_menu(MenuHandle menu, const char* path) {
    add_recent_path(path);
    int count = 0;
    while (count < RECENT_FILE_COUNT && g_recent_paths[count][0]) ++count;

    for (int id : RECENT_FILE_COMMANDS) platform_menu_delete_item(menu, id);
    platform_menu_delete_item(menu, RECENT_FILES_SEPARATOR);
    for (int i = 0; i < count; ++i) {
        char text[RECENT_PATH_SIZE + 8];
        std::snprintf(text, sizeof text, "(%d) %s", i + 1, g_recent_paths[i]);
        platform_menu_insert_item(menu, ABOUT_COMMAND, RECENT_FILE_COMMANDS[i], text);
    }
    if (count > 0) platform_menu_insert_separator(menu, ABOUT_COMMAND, RECENT_FILES_SEPARATOR);
    platform_redraw_menu_bar(main_window_handle());
}
