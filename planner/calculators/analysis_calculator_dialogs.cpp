// The analysis calculators in the dialog table: one line per dialog, and the opening of each with its flag set.
#include "planner/calculators/analysis_calculators.h"

#include "planner/model/open_dialogs.h"

namespace {
struct NamedSteps {
    const char* name;
    const DialogSteps* steps;
};
const NamedSteps ANALYSIS_DIALOGS[] = {
    {"taxinf", &TAXINF_DIALOG_STEPS}, {"accel", &ACCEL_DIALOG_STEPS},         {"inflate", &INFLATE_DIALOG_STEPS},
    {"trade", &TRADE_DIALOG_STEPS},   {"effective", &EFFECTIVE_DIALOG_STEPS},
};

std::intptr_t show_with_flag(std::int32_t& open_flag, const char* name, void* instance, WindowHandle owner) {
    open_flag = 1;
    return open_dialog(name, instance, owner);
}
}  // namespace

void register_analysis_calculator_dialog_steps() {
    for (const NamedSteps& d : ANALYSIS_DIALOGS) register_dialog_steps(d.name, d.steps);
}

std::intptr_t show_taxinf_dialog(void* instance, WindowHandle owner) {
    return show_with_flag(g_taxinf_open, "taxinf", instance, owner);
}
std::intptr_t show_accel_dialog(void* instance, WindowHandle owner) {
    return show_with_flag(g_accel_open, "accel", instance, owner);
}
std::intptr_t show_inflate_dialog(void* instance, WindowHandle owner) {
    return show_with_flag(g_inflate_open, "inflate", instance, owner);
}
std::intptr_t show_trade_dialog(void* instance, WindowHandle owner) {
    return show_with_flag(g_trade_open, "trade", instance, owner);
}
std::intptr_t show_effective_dialog(void* instance, WindowHandle owner) {
    return show_with_flag(g_effective_open, "effective", instance, owner);
}
