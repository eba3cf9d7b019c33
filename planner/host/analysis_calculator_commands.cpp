// The analysis calculators' commands: the accelerated-payment, effective-rate, inflation, trade-off and
// taxes/inflation/investment tools, each after the busy check.
#include "planner/host/command_handlers.h"

#include "planner/calculators/analysis_calculators.h"
#include "planner/model/command_ids.h"
#include "planner/host/command_steps.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"

namespace {

using ShowCalculator = std::intptr_t (*)(void*, WindowHandle);

struct CalculatorCommand {
    int command;
    ShowCalculator show;
};
const CalculatorCommand CALCULATOR_COMMANDS[] = {
    {CMD_ACCELERATED_PAYMENTS, show_accel_dialog},      {CMD_EFFECTIVE_RATE, show_effective_dialog},
    {CMD_INFLATION_CALCULATOR, show_inflate_dialog},    {CMD_TRADE_OFF_ANALYSIS, show_trade_dialog},
    {CMD_TAXES_INFLATION_ANALYSIS, show_taxinf_dialog},
};

}  // namespace

std::int32_t handle_analysis_calculator_command(int command) {
    for (const CalculatorCommand& c : CALCULATOR_COMMANDS) {
        if (c.command != command) continue;
        if (!raise_open_dialogs()) c.show(g_hinstance, g_main_window);
        return 0;
    }
    return COMMAND_NOT_HANDLED;
}
