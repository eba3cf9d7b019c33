// The editors' commands until the account, event, budget and group editors exist: Initial Values, add an event,
// Group Names, Add Account, the event editors, the budgets, the display font, Report / Graph Options and the
// backup and printer options do nothing yet.
#include "planner/shell/command_handlers.h"
#include "planner/shell/command_steps.h"

std::int32_t handle_editor_command(int) { return COMMAND_NOT_HANDLED; }
