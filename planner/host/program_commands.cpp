// Commands that start other programs or open folders, and the shell's own dialogs (About, folder locations).
#include "planner/host/command_handlers.h"

#include "planner/engine/group_comparison.h"
#include "planner/model/child_programs.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/host/command_steps.h"
#include "common/helpers/dialog_table.h"
#include "planner/model/display_state.h"
#include "common/helpers/folder_path.h"
#include "planner/host/main_window_state.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/host/projection.h"
#include "planner/model/scenario_state.h"
#include "planner/host/shell_dialogs.h"
#include "planner/model/startup_state.h"
#include "common/helpers/text_copy.h"
#include "platform/program_launch.h"
#include "platform/window_messages.h"

#include <cstdio>

namespace {

void start_graph_viewer(const char* program, const char* with_years_extra, const char* without_years_extra) {
    char line[3 * FOLDER_PATH_SIZE];
    const char* extra = g_show_years ? with_years_extra : without_years_extra;
    if (graph_viewer_command_line(program, g_show_years, extra, line, sizeof line)) start_child_program(line);
}

// A run with its plot file, then the graph program on it.
void project_and_show(const char* program) {
    g_quiet = 0;
    project_scenario();
    start_graph_viewer(program, "", "");
}

void open_folder(const char* name) {
    if (raise_open_dialogs()) return;
    char folder[FOLDER_PATH_SIZE];
    if (name)
        join_path(folder, g_base_folder, name);
    else
        copy_text(folder, g_data_folder);
    char line[FOLDER_PATH_SIZE + 32];
    if (explorer_command_line(folder, line, sizeof line)) start_child_program(line);
}

void open_manual() {
    if (raise_open_dialogs()) return;
    join_folder_path(g_path_buffer, g_base_folder, "documentation\\kqplan16.pdf");
    // A missing manual is named; the shell would only report that it failed, or open nothing at all.
    std::FILE* manual = std::fopen(g_path_buffer, "rb");
    if (manual) std::fclose(manual);
    char text[sizeof g_path_buffer + 96] = "There is a problem opening up the kqplanner manual.";
    if (!manual)
        format_line(text, sizeof text, "There is a problem opening up the kqplanner manual.\nThe file %s could not "
                    "be found.", g_path_buffer);
    if (!manual || !platform_open_document(g_path_buffer))
        show_message_box(g_main_window, text, "Open Error", "Check your Tolvern Documentation Folder",
                         BOX_OK | BOX_ICONWARNING);
}

}  // namespace

std::int32_t handle_program_command(int command) {
    switch (command) {
    case CMD_GRAPH_WINDOW:
        if (raise_open_dialogs()) break;
        g_collect_rate_statistics = 1;
        project_and_show("kqplot3.exe");
        break;
    case CMD_COMPARE_SCENARIOS:
        if (!raise_open_dialogs()) project_and_show("kqcomp.exe");
        break;
    case CMD_COMPARE_ALL_GROUPS:
        if (raise_open_dialogs()) break;
        select_tab_with_code(2, 1042);
        if (write_group_compare_files(0)) {
            start_graph_viewer("kqcomp.exe", " QARVERS", " COMPARESCENARIOS QARVERS");
            break;
        }
        // Nothing to compare between groups: compare the current scenario as Compare Scenarios does.
        project_and_show("kqcomp.exe");
        break;
    case CMD_RULE_72T_CALCULATOR: {
        char line[FOLDER_PATH_SIZE + 32];
        if (rule72_command_line(line, sizeof line)) start_child_program(line);
        break;
    }
    case CMD_WINDOWS_CALCULATOR:
        if (raise_open_dialogs()) break;
        if (platform_start_program("calc.exe") < 33)
            error_box("The Window's Calculator could not be found in the path.", "Execution Error");
        break;
    case CMD_KEY_ASSIGNMENTS: {
        char line[FOLDER_PATH_SIZE + 48];
        if (help_viewer_command_line("Keyboard Key Assignments", line, sizeof line)) start_child_program(line);
        break;
    }
    case CMD_REPORTS_FOLDER: open_folder("reports"); break;
    case CMD_HDATA_FOLDER: open_folder("hdata"); break;
    case CMD_BMPS_FOLDER: open_folder("bmps"); break;
    case CMD_DATA_FOLDER: open_folder(nullptr); break;
    case CMD_BACKUPS_FOLDER: open_folder("backups"); break;
    case CMD_SCENARIOS_FOLDER: open_folder("scenarios"); break;
    case CMD_DOCUMENTATION_FOLDER: open_folder("documentation"); break;
    case CMD_MANUAL: open_manual(); break;
    case CMD_EXIT: platform_post_close(g_main_window); break;
    case CMD_ABOUT: open_dialog("about", g_hinstance, g_main_window); break;
    case CMD_CHANGE_FOLDERS:
        if (raise_open_dialogs()) break;
        open_dialog("changef", g_hinstance, g_main_window);
        break;
    default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
