// The data folder tree: the documents folder, the folder base and its registry value "Base", the first run.
#include "planner/model/data_folders.h"

#include "planner/model/data_files.h"
#include "common/helpers/folder_path.h"
#include "common/helpers/folders.h"
#include "common/helpers/path_limits.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/shell_folders.h"

char g_documents_folder[264];
char g_default_base_folder[264];
char (&g_base_value)[260] = g_folder_block.folder_base;

namespace {

// Creates folder + relative and copies into it every file of the program folder's sub-folder `source`
// matching pattern (no copy when source is null).
void make_folder(const char* folder, const char* relative, const char* source, const char* pattern) {
    char target[FOLDER_PATH_SIZE];
    if (!join_folder_path(target, folder, relative)) return;
    platform_create_folder(target);
    if (!source) return;
    char from[FOLDER_PATH_SIZE];
    if (join_folder_path(from, g_program_folder, source)) copy_matching_files(from, target, pattern);
}

void default_base_from_documents() {
    join_folder_path(g_default_base_folder, g_documents_folder, "\\KQSoftware\\kqvault\\");
}

}  // namespace

void create_data_folders() {
    join_folder_path(g_data_folder, g_data_folder, "\\KQSoftware\\");
    join_folder_path(g_base_folder, g_base_folder, "\\KQSoftware\\");
    platform_create_folder(g_data_folder);
    join_folder_path(g_data_folder, g_data_folder, "kqvault\\");
    join_folder_path(g_base_folder, g_base_folder, "kqvault\\");
    platform_create_folder(g_data_folder);
    make_folder(g_data_folder, "backups", nullptr, nullptr);

    static constexpr const char* SHIPPED_FILES[] = {"prefinf.dat", "finance.chm", "finance.hlp", "example?.qar",
                                                    "myfile.txt",  "*.bmp",       "chort.tmp"};
    for (const char* pattern : SHIPPED_FILES) copy_matching_files(g_program_folder, g_data_folder, pattern);
    make_folder(g_data_folder, "backups\\", "backups\\", "*");

    platform_create_folder(g_base_folder);
    make_folder(g_base_folder, "Documentation\\", "Documentation\\", "*");
    make_folder(g_base_folder, "Backups\\", nullptr, nullptr);
    make_folder(g_base_folder, "Reports\\", nullptr, nullptr);
    make_folder(g_base_folder, "Hdata\\", "hdata\\", "*");
    make_folder(g_base_folder, "Bmps\\", "bmps\\", "*");
    make_folder(g_base_folder, "Scenarios\\", "", "*.qar");
}

int set_up_data_folders() {
    int created = 0;
    platform_registry_create_key(BASE_REGISTRY_KEY, &created);
    char documents[264];
    platform_documents_folder(documents, sizeof documents);
    copy_text(g_documents_folder, documents);
    if (created) {
        copy_text(g_base_folder, documents);
        copy_text(g_data_folder, documents);
        create_data_folders();
        copy_text(g_default_base_folder, g_data_folder);
        copy_text(g_base_value, g_data_folder);
        platform_registry_write_string(BASE_REGISTRY_KEY, BASE_REGISTRY_VALUE, g_base_value);
        g_first_run = 1;
    } else {
        platform_registry_read_string(BASE_REGISTRY_KEY, BASE_REGISTRY_VALUE, g_base_value, sizeof g_base_value);
        ensure_trailing_separator(g_base_value, sizeof g_base_value);
        default_base_from_documents();
        // A stored base too long for the planner's paths (or cut when read) is never used: every file name
        // joined to it would be cut and land outside the folder. The default base stands in.
        if (!folder_fits(g_base_value)) {
            show_path_too_long(nullptr, "folder", g_base_value, longest_folder());
            copy_text(g_base_value, g_default_base_folder);
        }
        copy_text(g_data_folder, g_base_value);
        copy_text(g_base_folder, g_data_folder);
        g_first_run = 0;
    }
    return g_first_run;
}

int save_folder_base() {
    ensure_trailing_separator(g_base_value, sizeof g_base_value);
    platform_registry_create_key(BASE_REGISTRY_KEY, nullptr);
    platform_registry_write_string(BASE_REGISTRY_KEY, BASE_REGISTRY_VALUE, g_base_value);
    copy_text(g_base_folder, g_base_value);
    copy_text(g_data_folder, g_base_value);
    return 1;
}

void revert_to_default_base() {
    copy_text(g_base_folder, g_default_base_folder);
    copy_text(g_data_folder, g_base_folder);
    copy_text(g_base_value, g_data_folder);
    platform_registry_write_string(BASE_REGISTRY_KEY, BASE_REGISTRY_VALUE, g_default_base_folder);
}
