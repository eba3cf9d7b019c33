// The loan calculators' dialogs in the dialog table: one line per dialog.
#include "planner/calculators/loan_calculator_dialogs.h"

#include "planner/calculators/depcalc_edit.h"
#include "planner/calculators/equity_loan_edit.h"
#include "planner/calculators/mortgage_calculator.h"
#include "planner/calculators/refinance_edit.h"
#include "planner/calculators/schedule_window_steps.h"

namespace {
struct NamedSteps {
    const char* name;
    const DialogSteps* steps;
};
const NamedSteps LOAN_CALCULATOR_DIALOGS[] = {
    {"mortgagec", &MORTGAGEC_DIALOG_STEPS},
    {"refinance", &REFINANCE_DIALOG_STEPS},
    {"second", &SECOND_DIALOG_STEPS},
    {"depcalc", &DEPCALC_DIALOG_STEPS},
    {"start_age", &START_AGE_DIALOG_STEPS},
    {"moschedule", &MOSCHEDULE_STEPS},
    {"raschedule", &RASCHEDULE_STEPS},
    {"Details", &DETAILS_STEPS},
};
}  // namespace

void register_loan_calculator_dialog_steps() {
    for (const NamedSteps& d : LOAN_CALCULATOR_DIALOGS) register_dialog_steps(d.name, d.steps);
}
