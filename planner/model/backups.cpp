// Rotating backups of a saved scenario: "backups\<name><n>" under the folder base, n running 1..backup_count.
#include "planner/model/backups.h"

#include "common/helpers/folder_path.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "common/helpers/safe_file_write.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The whole saved file; false when it cannot be read to its end.
bool read_saved_file(const char* path, std::vector<unsigned char>* bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    unsigned char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->insert(bytes->end(), chunk, chunk + got);
    bool whole = !std::ferror(file);
    std::fclose(file);
    return whole;
}

}  // namespace

int backup_scenario_file(const char* saved_path) {
    if (!g_scenario_changed || !saved_path || !saved_path[0]) return 0;
    uint8_t& counter = g_scenario_options.backup_counter;
    if (counter == 0 || counter > g_preferences.backup_count) counter = 1;
    char relative[FOLDER_PATH_SIZE + 16];
    std::snprintf(relative, sizeof relative, "backups\\%s%d", file_name_of(saved_path), counter);
    char backup[FOLDER_PATH_SIZE];
    // The copy goes through a temporary file beside the backup: the older backup stays whole until it is replaced.
    std::vector<unsigned char> bytes;
    int copied = join_folder_path(backup, g_base_folder, relative) && read_saved_file(saved_path, &bytes) &&
                 write_file_safely(backup, bytes.data(), bytes.size(), 0);
    ++counter;
    if (!copied) {
        std::string text = std::string("Cannot make the backup ") + backup +
                           " of the scenario. The scenario itself was saved.";
        show_message_box(main_window_handle(), text.c_str(), "Backup Error", " ",
                         BOX_ICONWARNING | BOX_SYSTEMMODAL);
    }
    return copied;
}
