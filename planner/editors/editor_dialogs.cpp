// The editors' dialogs in the dialog table: one line per dialog.
#include "planner/editors/editor_dialogs.h"

#include "planner/editors/add_event_choice.h"
#include "planner/editors/initial_edit.h"
#include "planner/editors/money_event_edit.h"
#include "planner/editors/tax_account_choice.h"
#include "planner/editors/transfer_edit.h"

namespace {
struct NamedSteps {
    const char* name;
    const DialogSteps* steps;
};
const NamedSteps EDITOR_DIALOGS[] = {
    {"withdrawal", &WITHDRAWAL_DIALOG_STEPS},
    {"income", &DEPOSIT_DIALOG_STEPS},
    {"fundamentals", &FUNDAMENTALS_DIALOG_STEPS},
    {"transfer", &TRANSFER_DIALOG_STEPS},
    {"oevents", &OEVENTS_DIALOG_STEPS},
    {"initial", &INITIAL_DIALOG_STEPS},
    {"withacc", &WITHACC_DIALOG_STEPS},
};
}  // namespace

void register_editor_dialog_steps() {
    for (const NamedSteps& d : EDITOR_DIALOGS) register_dialog_steps(d.name, d.steps);
}
