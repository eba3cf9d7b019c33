// The graphs' part of the main window's commands, and the hand-off to the graph viewer.
#include "planner/host/graph_commands.h"

#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/graph_state.h"
#include "planner/model/child_programs.h"
#include "planner/host/command_handlers.h"
#include "planner/host/command_steps.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"

// The graphs have no menu command of their own: the pane's pointer and keys reach them directly.
std::int32_t handle_graph_command(int) { return COMMAND_NOT_HANDLED; }

void start_graph_plotter(WindowHandle window) {
    g_quiet = 0;
    run_scenario(window, 0);
    if (g_plot_class_account_count > 0 && !g_year_range_zoomed) {
        char line[3 * FOLDER_PATH_SIZE];
        if (graph_viewer_command_line("kqplot3.exe", g_show_years, " general", line, sizeof line))
            start_child_program(line);
    }
    g_plot_account_class = PLOT_ALL_ACCOUNTS;
    g_plot_class_account_count = 0;
    run_scenario(window, 0);
}
