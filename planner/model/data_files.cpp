// File chores of the planner: deleting a data-folder file, copying files by pattern, report copies.
#include "planner/model/data_files.h"

#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "platform/file_system.h"

namespace {

struct CopyTarget {
    const char* source_folder;
    const char* target_folder;
};

void copy_one_file(const char* name, void* context) {
    const CopyTarget* target = static_cast<const CopyTarget*>(context);
    char from[FOLDER_PATH_SIZE];
    char to[FOLDER_PATH_SIZE];
    join_path(from, target->source_folder, name);
    join_path(to, target->target_folder, name);
    platform_copy_file(from, to, 0);
}

}  // namespace

int delete_data_file(const char* name) {
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, name);
    return platform_delete_file(path);
}

int copy_matching_files(const char* source_folder, const char* target_folder, const char* pattern) {
    CopyTarget target{source_folder ? source_folder : "", target_folder ? target_folder : ""};
    platform_list_matching_files(target.source_folder, pattern ? pattern : "", copy_one_file, &target);
    return 1;
}

int copy_report_page(const char* page, const char* report, int fail_if_exists) {
    if (g_preferences.report_copies_off) return 0;
    platform_sleep(1000);
    char from[FOLDER_PATH_SIZE];
    char to[FOLDER_PATH_SIZE];
    join_path(from, g_data_folder, page);
    join_path(to, g_base_folder, report);
    return platform_copy_file(from, to, fail_if_exists);
}
