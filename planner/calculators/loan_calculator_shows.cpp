// How the loan calculators' dialogs are shown: each through the dialog table by its template name.
#include "planner/calculators/loan_calculator_dialogs.h"

std::intptr_t show_mortgage_calculator(void* instance, WindowHandle owner) {
    return open_dialog("mortgagec", instance, owner);
}

std::intptr_t show_refinance_analysis(void* instance, WindowHandle owner) {
    return open_dialog("refinance", instance, owner);
}

std::intptr_t show_equity_loan_dialog(void* instance, WindowHandle owner) {
    return open_dialog("second", instance, owner);
}
