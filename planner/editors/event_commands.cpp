// The event commands of the main window: the withdrawal, deposit and fundamentals editors. The other event editors, Initial
// Values, the Add Event chooser, Group Names, the budgets, the display font and the option dialogs are served
// by no command file yet.
#include "planner/shell/command_handlers.h"

#include "planner/shell/command_ids.h"
#include "planner/shell/command_steps.h"
#include "planner/shell/open_dialogs.h"

namespace {

// The withdrawal and deposit editors never stand open together.
void open_money_editor(const char* editor, int tab_code, int other_editor_open) {
    if (other_editor_open) return;
    run_event_editor(editor, tab_code, 0);
}

}  // namespace

std::int32_t handle_event_command(int command) {
    switch (command) {
        case CMD_WITHDRAWAL: open_money_editor("withdrawal", 1024, g_income_dialog_open); break;
        case CMD_DEPOSIT: open_money_editor("income", 1025, g_withdrawal_dialog_open); break;
        case CMD_FUNDAMENTALS: run_event_editor("fundamentals", 1038, 0); break;
        default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
