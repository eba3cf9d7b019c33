// Alt+0 to Alt+5: the scenario group the run and the displays use, and the refresh of what is showing.
#include "planner/host/command_dispatcher.h"
#include "planner/editors/scenario_group_filter.h"
#include "planner/engine/run_services.h"
#include "planner/host/main_window_state.h"
#include "planner/host/projection.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/dialog_buttons.h"
#include "platform/window_messages.h"

void select_scenario_group(int group) {
    if (group < 0 || group > 5) return;
    g_scenario_changed = 1;
    g_scenario_options.current_group = group;
    g_recalc_needed = 1;
    // The old group's hidden events must not stay hidden in the new group's run, pane or no pane.
    if (g_scenario_options.show_included_group_only == 1) set_scenario_group_offsets();
    run_scenario(nullptr, 0);

    if (g_event_list_open) {
        for (int id = 900; id <= 905; ++id) platform_set_button_checked(g_event_list_pane, id, id == 900 + group);
        apply_scenario_group_filter();
        if (g_report_viewer_open) redo_last_command();
    } else if (g_results_open) {
        if (g_report_viewer_open) redo_last_command();
        select_tab_with_code(3, 1060);
        g_results_view_mode = 0;
        if (g_results_window) platform_send_command(g_results_window, 112);   // "Bottom": the last line shows
    } else if (g_accounts_pane_open) {
        if (g_report_viewer_open) redo_last_command();
        lay_out_accounts_pane();
    } else if (g_report_viewer_open) {
        redo_last_command();
    } else {
        platform_repaint_window(g_graph_pane);
    }
}
