// Rotating backups of a saved scenario: "backups\<name><n>" under the folder base, n running 1..backup_count.
#include "planner/shell/backups.h"

#include "planner/shell/folder_path.h"
#include "planner/shell/folders.h"
#include "planner/shell/scenario_state.h"
#include "planner/shell/scenario_tables.h"
#include "platform/file_system.h"

#include <cstdio>

int backup_scenario_file(const char* saved_path) {
    if (!g_scenario_changed || !saved_path || !saved_path[0]) return 0;
    uint8_t& counter = g_scenario_options.backup_counter;
    if (counter == 0 || counter > g_preferences.backup_count) counter = 1;
    char relative[FOLDER_PATH_SIZE + 16];
    std::snprintf(relative, sizeof relative, "backups\\%s%d", file_name_of(saved_path), counter);
    char backup[FOLDER_PATH_SIZE];
    int copied = 0;
    if (join_folder_path(backup, g_base_folder, relative) && platform_copy_file(saved_path, backup, 0))
        copied = 1;
    ++counter;
    return copied;
}
