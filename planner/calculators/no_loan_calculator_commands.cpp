// The loan calculators' commands until they exist: the mortgage calculator, the refinance analysis and the
// equity loan do nothing yet.
#include "planner/shell/command_handlers.h"
#include "planner/shell/command_steps.h"

std::int32_t handle_loan_calculator_command(int) { return COMMAND_NOT_HANDLED; }
