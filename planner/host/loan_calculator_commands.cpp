// The loan calculators' commands: the mortgage calculator (and its hand-over to the mortgage editor), the
// refinance analysis and the equity loan editor.
#include "planner/host/command_handlers.h"

#include "planner/calculators/loan_calculator_dialogs.h"
#include "planner/calculators/mortgage_calculator.h"
#include "planner/editors/editor_dialogs.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/host/command_steps.h"
#include "planner/host/main_window_state.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/shell_hooks.h"
#include "platform/window_messages.h"

namespace {

void mortgage_calculator() {
    if (raise_open_dialogs()) return;
    std::intptr_t result = show_mortgage_calculator(program_instance(), g_main_window);
    if (result == MORTGAGEC_USE_IN_SCENARIO) {
        // The calculator counts as open while the editor it handed its values to runs.
        if (refuse_new_event_when_full()) {
            g_mortgage_calculator_handover = 0;
        } else {
            show_mortgage_dialog(program_instance(), g_main_window);
        }
        g_mortgage_calculator_open = 0;
        g_mortgage_calculator_window = nullptr;
    }
    if (g_event_list_open) {
        g_event_list_open = 0;
        platform_destroy_window(event_list_pane_handle());
        select_tab_with_code(2, 1020);
    }
}

// The analysis from the menu works on no event: the dialog starts from its template's texts.
void refinance_analysis() {
    if (raise_open_dialogs()) return;
    show_refinance_analysis(program_instance(), g_main_window);
}

}  // namespace

std::int32_t handle_loan_calculator_command(int command) {
    switch (command) {
    case CMD_MORTGAGE_CALCULATOR: mortgage_calculator(); break;
    case CMD_REFINANCE_ANALYSIS: refinance_analysis(); break;
    case CMD_EQUITY_LOAN: run_event_editor(show_equity_loan_dialog, 1031, 0); break;
    default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
