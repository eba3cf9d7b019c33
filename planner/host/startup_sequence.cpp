// The file and scenario steps of start-up and shut-down, apart from the windows that frame them.
#include "planner/host/startup_sequence.h"

#include "planner/engine/event_order.h"
#include "planner/model/run_state.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/data_folders.h"
#include "common/helpers/folders.h"
#include "planner/host/group_report_menu.h"
#include "planner/host/main_window_state.h"
#include "planner/host/menu_state.h"
#include "common/helpers/message_box.h"
#include "planner/host/projection.h"
#include "planner/model/recent_files.h"
#include "common/helpers/safe_file_write.h"
#include "planner/host/save_question.h"
#include "planner/model/scenario_file.h"
#include "planner/host/scenario_open.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/startup_state.h"
#include "planner/model/temp_files.h"
#include "common/helpers/text_copy.h"
#include "platform/file_system.h"
#include "platform/shell_folders.h"

#include <cstdio>
#include <cstring>

void startup_read_recent_list() {
    if (!g_first_run && read_finance_dat()) {
        update_recent_files_menu(g_main_menu, nullptr);
        g_recent_list_loaded = 1;
    }
}

void startup_find_scenario(const char* command_line) {
    if (command_line_names_scenario(command_line)) {
        if (scenario_path_from_command_line(command_line, g_scenario_path, sizeof g_scenario_path)) {
            update_recent_files_menu(g_main_menu, nullptr);
            return;
        }
        char text[160];
        std::snprintf(text, sizeof text,
                      "The scenario path on the command line is longer than %d characters and cannot be opened.",
                      static_cast<int>(sizeof g_scenario_path - 1));
        show_message_box(g_main_window, text, "Command Line", " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
    }
    if (read_finance_dat()) {
        update_recent_files_menu(g_main_menu, nullptr);
        g_recent_list_loaded = 1;
    }
}

int startup_open_scenario() {
    read_prodata_dat();
    // What an interrupted save of the current or a recent scenario left beside it goes now.
    remove_stale_safe_write(g_scenario_path);
    for (const auto& recent : g_recent_paths) remove_stale_safe_write(recent);
    int read = read_scenario_file();
    apply_loaded_scenario();
    if (read) {
        run_scenario(g_main_window, 0);
        sort_events();
        enable_scenario_menus();
        char title[SCENARIO_PATH_SIZE + 16];
        std::snprintf(title, sizeof title, "Nestward - %s", g_scenario_path);
        set_main_window_title(title);
        write_colors_dat();
    }
    enable_scenario_menus();
    update_report_option_checks();
    return read;
}

void startup_project_again(const char* command_line) {
    if (command_line_has_word(command_line, "REVERT")) revert_to_default_base();
    g_recalc_needed = 1;
    run_scenario(nullptr, 0);
    set_todays_dollars_menu_text(static_cast<int>(g_scenario_settings.start_age));
}

void startup_write_back() {
    char from[FOLDER_PATH_SIZE];
    join_path(from, g_program_folder, "finance.chm");
    join_path(g_help_file, g_data_folder, "finance.chm");
    platform_copy_file(from, g_help_file, 0);
    write_finance_dat(0);
}

int close_planner_files() {
    platform_set_current_folder(g_startup_folder);
    if (confirm_save_changes() == SAVE_ANSWER_CANCEL) return 0;
    g_scenario_changed = 0;
    save_preferences();
    write_finance_dat(0);
    write_prodata_dat();
    delete_temporary_files();
    return 1;
}

void run_exit_hook() {}
