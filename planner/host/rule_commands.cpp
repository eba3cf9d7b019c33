// The commands that open the projection's own dialogs: the Rule 72(t) distribution, the asset-allocation
// withdrawal options and the required-minimum-distribution options.
#include "planner/host/command_handlers.h"

#include "planner/engine/engine_dialogs.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/host/command_steps.h"
#include "planner/host/event_list_lines.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/window_messages.h"

namespace {

void asset_allocation_options() {
    if (raise_open_dialogs()) return;
    int found = find_option_event(EVENT_ASSET_ALLOCATION);
    if (!found && refuse_new_event_when_full()) return;
    show_aa_dialog(g_hinstance, g_main_window);
    if (editor_was_cancelled()) return;
    end_option_event_edit(found);
    reselect_current_tab();
}

void required_minimum_distribution_options() {
    if (raise_open_dialogs()) return;
    int found = find_option_event(EVENT_RMD);
    if (!found && refuse_new_event_when_full()) return;
    show_mrw_dialog(g_hinstance, g_main_window);
    if (editor_was_cancelled()) return;
    end_option_event_edit(found);
    if (g_event_list_open) {
        describe_events();
        select_tab_with_code(2, 1047);
    }
    // An open Accounts pane fills its list again, so it shows the tables the accounts use now.
    if (g_accounts_pane_open) refill_accounts_in_sort_order();
    platform_repaint_window(g_main_window);
}

}  // namespace

std::int32_t handle_rule_command(int command) {
    switch (command) {
    case CMD_RULE_72T: run_event_editor(show_rule_dialog, 1022, 1); break;
    case CMD_ASSET_ALLOCATION_OPTIONS: asset_allocation_options(); break;
    case CMD_RMD_OPTIONS: required_minimum_distribution_options(); break;
    default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
