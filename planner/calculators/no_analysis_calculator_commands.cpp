// The analysis calculators' commands until they exist: the accelerated-payment, effective-rate, inflation,
// trade-off and taxes/inflation/investment tools and the credit-card payoff do nothing yet.
#include "planner/shell/command_handlers.h"
#include "planner/shell/command_steps.h"

std::int32_t handle_analysis_calculator_command(int) { return COMMAND_NOT_HANDLED; }
