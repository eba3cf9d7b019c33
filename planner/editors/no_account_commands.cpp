// The account commands until the Accounts pane and the account editors exist: Add Account and the
// one-account reports do nothing yet.
#include "planner/shell/command_handlers.h"
#include "planner/shell/command_steps.h"

std::int32_t handle_account_command(int) { return COMMAND_NOT_HANDLED; }
