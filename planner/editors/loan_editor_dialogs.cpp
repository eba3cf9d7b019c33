// The loan editors' and scenario-group dialogs' steps in the dialog table: one line per dialog.
#include "planner/editors/loan_editor_dialogs.h"

#include "planner/editors/credit_event_edit.h"
#include "planner/editors/loan_event_edit.h"
#include "planner/editors/scenario_group_edit.h"

namespace {
struct NamedSteps {
    const char* name;
    const DialogSteps* steps;
};
const NamedSteps LOAN_EDITOR_DIALOGS[] = {
    {"mortgage", &MORTGAGE_DIALOG_STEPS}, {"loan", &LOAN_DIALOG_STEPS},         {"maa1", &TODAYS_DOLLARS_DIALOG_STEPS},
    {"ccard", &CCARD_DIALOG_STEPS},       {"ccard1", &CCARD1_DIALOG_STEPS},     {"helocrev", &HELOCREV_DIALOG_STEPS},
    {"heloc", &HELOC_DIALOG_STEPS},       {"scenno", &SCENNO_DIALOG_STEPS},     {"scenorder", &SCENORDER_DIALOG_STEPS},
};
}  // namespace

void register_loan_editor_dialog_steps() {
    for (const NamedSteps& d : LOAN_EDITOR_DIALOGS) register_dialog_steps(d.name, d.steps);
}
