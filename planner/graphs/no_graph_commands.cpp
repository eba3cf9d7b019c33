// The graphs' commands until the graph panes exist: they do nothing yet.
#include "planner/shell/command_handlers.h"
#include "planner/shell/command_steps.h"

std::int32_t handle_graph_command(int) { return COMMAND_NOT_HANDLED; }
