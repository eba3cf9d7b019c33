// The reports' and printing commands until the reports, the viewer and printing exist: every report of the
// Reports menu, the exports, Print, Page Setup and the compare-all-groups report do nothing yet.
#include "planner/shell/command_handlers.h"
#include "planner/shell/command_steps.h"

std::int32_t handle_report_command(int) { return COMMAND_NOT_HANDLED; }
