// The account commands of the main window: Add Account (also the Accounts pane's Add and Edit) and the
// Accounts pane as a modal form.
#include "planner/host/command_handlers.h"

#include "planner/editors/editor_dialogs.h"
#include "planner/model/account_edit_state.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/host/command_steps.h"
#include "common/helpers/dialog_table.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/host/projection.h"
#include "planner/model/scenario_tables.h"

namespace {

constexpr int ACCOUNTS_TAB = 1;
constexpr int ACCOUNT_ADDED_TAB_CODE = 1015;

void add_or_edit_account() {
    if (raise_open_dialogs()) return;
    // Every way of adding stops at a full table, before the dialog could place a row beyond it.
    if (g_account_edit_mode != ACCOUNT_EDIT_EXISTING && g_account_count >= ACCOUNT_COUNT_MAX) {
        warning_box("Maximum number of accounts reached!", "Account Warning");
        return;
    }
    if (show_accountinfo_dialog(g_hinstance, g_main_window) == 0) return;
    project_scenario();
    select_tab_with_code(ACCOUNTS_TAB, ACCOUNT_ADDED_TAB_CODE);
}

}  // namespace

std::int32_t handle_account_command(int command) {
    switch (command) {
    case CMD_ADD_ACCOUNT:
        add_or_edit_account();
        // The next request opens the dialog for a new account, whatever this one asked.
        g_account_edit_mode = ACCOUNT_EDIT_ADD;
        break;
    case CMD_ACCOUNTS_FORM:
        if (raise_open_dialogs()) break;
        open_dialog("oeditaccounts", g_hinstance, g_main_window);
        // What the form changed rebuilt the tabs beneath it: neither list pane counts as open any more.
        g_results_open = g_event_list_open = 0;
        break;
    default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
