// What the Save button of the change-folders dialog does: a new folder base, its tree, and the copy of the old.
#include "planner/host/change_folders.h"

#include "planner/model/data_files.h"
#include "planner/model/data_folders.h"
#include "common/helpers/folder_path.h"
#include "common/helpers/folders.h"
#include "common/helpers/path_limits.h"
#include "common/helpers/message_box.h"
#include "planner/host/projection.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/temp_files.h"
#include "common/helpers/text_copy.h"
#include "platform/file_system.h"

#include <cctype>
#include <cstring>

int g_changef_open = 0;

namespace {

bool same_folder(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        char x = (*a == '/') ? '\\' : *a;
        char y = (*b == '/') ? '\\' : *b;
        if (std::tolower(static_cast<unsigned char>(x)) != std::tolower(static_cast<unsigned char>(y))) return false;
    }
    return *a == *b;
}

}  // namespace

void create_folder_tree(WindowHandle dialog, const char* old_base, int copy) {
    if (copy) {
        set_wait_cursor(1);
        draw_copying_notice(dialog);
    }
    static constexpr const char* FOLDERS[] = {"Documentation\\", "Backups\\", "Reports\\", "Hdata\\", "Bmps\\",
                                              "Scenarios\\"};
    for (const char* folder : FOLDERS) {
        char target[FOLDER_PATH_SIZE];
        if (!join_folder_path(target, g_base_value, folder)) continue;
        platform_create_folder(target);
        if (!copy || !old_base) continue;
        char source[FOLDER_PATH_SIZE];
        if (!join_folder_path(source, old_base, folder)) continue;
        bool scenarios = std::strcmp(folder, "Scenarios\\") == 0;
        copy_matching_files(source, target, scenarios ? "*.qar" : "*");
    }
    if (copy) set_wait_cursor(0);
}

int save_changed_folders(WindowHandle dialog, const char* base_text, const char* data_folder_text, int use_default,
                         int copy) {
    // A base that leaves no room for the planner's file names is refused before anything changes.
    if (!use_default && !folder_fits(base_text)) {
        show_path_too_long(dialog, "folder", base_text, longest_folder());
        return 0;
    }
    char old_base[FOLDER_PATH_SIZE];
    copy_text(old_base, g_base_folder);
    delete_temporary_files();

    char new_base[sizeof g_base_value];
    if (use_default) {
        char folder[FOLDER_PATH_SIZE];
        join_folder_path(folder, g_documents_folder, "\\KQSoftware\\");
        platform_create_folder(folder);
        join_folder_path(folder, folder, "kqvault\\");
        platform_create_folder(folder);
        copy_text(new_base, folder);
    } else {
        copy_text(new_base, base_text);
        ensure_trailing_separator(new_base, sizeof new_base);
    }
    if (copy && same_folder(old_base, new_base)) {
        show_message_box(dialog, "The old base and new base are the same!", "Copy Error!",
                         "The program will not allow you to copy files when the old base and new base are identical.",
                         BOX_ICONWARNING | BOX_SYSTEMMODAL);
        return 0;
    }
    copy_text(g_base_value, new_base);
    if (!use_default) copy_text(g_folder_block.data_folder_text, data_folder_text);

    create_folder_tree(dialog, old_base, copy);
    save_folder_base();
    g_scenario_changed = 1;
    g_recalc_needed = 1;
    project_scenario();
    return 1;
}
