// The loan calculators' dialog procedures in the dialog table (Windows build).
#include "planner/calculators/loan_calculator_dialogs.h"

void register_loan_calculator_dialogs() {
    register_loan_calculator_dialog_steps();
    register_dialog("mortgagec", open_mortgagec_dialog);
    register_dialog("refinance", open_refinance_dialog);
    register_dialog("second", open_second_dialog);
    register_dialog("depcalc", open_depcalc_dialog);
    register_dialog("start_age", open_start_age_dialog);
    register_dialog("moschedule", open_moschedule_dialog);
    register_dialog("raschedule", open_raschedule_dialog);
    register_dialog("Details", open_details_dialog);
}
