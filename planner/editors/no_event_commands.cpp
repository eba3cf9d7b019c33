// The event commands until the Scenario pane and the event editors exist: Initial Values, add an event, Group
// Names, the event editors, the budgets, the display font and the option dialogs do nothing yet.
#include "planner/shell/command_handlers.h"
#include "planner/shell/command_steps.h"

std::int32_t handle_event_command(int) { return COMMAND_NOT_HANDLED; }
