// The budget commands of the main window: Budget 1 to Budget 5 open the Budget dialog for their budget, Budget
// Income / Expenses the itemized-list editor for a new (or the event list's) itemized-list event.
#include "planner/host/command_handlers.h"

#include "planner/editors/list_dialogs.h"
#include "planner/model/report_state.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/model/command_state.h"
#include "planner/host/command_steps.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/host/projection.h"
#include "planner/model/shell_hooks.h"
#include "platform/window_messages.h"

namespace {

constexpr int ITEMIZED_LIST_TAB_CODE = 1111;

void open_budget(int budget) {
    if (raise_open_dialogs()) return;
    g_current_budget = budget;
    show_budget_dialog(g_hinstance, g_main_window);
    project_scenario();
    if (event_list_pane_handle()) select_tab_with_code(2, 1050 + budget);
    platform_repaint_window(g_main_window);
}

}  // namespace

std::int32_t handle_budget_command(int command) {
    if (command == CMD_ITEMIZED_LIST) {
        g_itemized_list_kind = 1;
        run_event_editor("ilist", ITEMIZED_LIST_TAB_CODE, 0);
        return 0;
    }
    if (command >= CMD_BUDGET_1 && command <= CMD_BUDGET_5) {
        open_budget(command - CMD_BUDGET_1);
        return 0;
    }
    return COMMAND_NOT_HANDLED;
}
