// The event commands of the main window: Initial Values, the Add Event chooser and the withdrawal, deposit,
// transfer and fundamentals editors. The loan editors, Group Names, the budgets, the display font and the
// option dialogs are served by no command file yet.
#include "planner/shell/command_handlers.h"

#include "planner/shell/dialog_table.h"
#include "planner/shell/main_window_state.h"

#include "planner/engine/run_driver.h"
#include "planner/shell/command_dispatcher.h"
#include "planner/shell/command_ids.h"
#include "planner/shell/command_state.h"
#include "planner/shell/command_steps.h"
#include "planner/shell/open_dialogs.h"
#include "platform/window_messages.h"

namespace {

// The withdrawal and deposit editors never stand open together.
void open_money_editor(const char* editor, int tab_code, int other_editor_open) {
    if (other_editor_open) return;
    run_event_editor(editor, tab_code, 0);
}

// Initial Values, then what its OK or Cancel asks of the panes (a scenario being created goes on to Accounts).
void open_initial_values() {
    if (open_dialog("initial", g_hinstance, g_main_window) == 0) return;
    const bool cancelled = g_dialog_cancelled != 0;
    g_dialog_cancelled = 0;
    if (!cancelled) run_scenario(g_main_window, 0);
    if (g_creating_scenario) {
        run_scenario(g_main_window, 0);
        g_creating_scenario = 0;
        select_tab_with_code(1, 1008);
    } else if (!cancelled && g_event_list_open) {
        select_tab_with_code(2, 1008);
    } else if (!cancelled && g_results_open) {
        select_tab_with_code(3, 1010);
    }
    platform_repaint_window(g_main_window);
}

}  // namespace

std::int32_t handle_event_command(int command) {
    switch (command) {
        case CMD_INITIAL_VALUES: open_initial_values(); break;
        case CMD_ADD_EVENT: open_dialog("oevents", g_hinstance, g_main_window); break;
        case CMD_WITHDRAWAL: open_money_editor("withdrawal", 1024, g_income_dialog_open); break;
        case CMD_DEPOSIT: open_money_editor("income", 1025, g_withdrawal_dialog_open); break;
        case CMD_TRANSFER: run_event_editor("transfer", 1037, 0); break;
        case CMD_FUNDAMENTALS: run_event_editor("fundamentals", 1038, 0); break;
        default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
