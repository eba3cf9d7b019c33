// The editors' dialogs in the dialog table: one line per dialog.
#include "planner/editors/editor_dialogs.h"

#include "planner/editors/money_event_edit.h"

namespace {
struct NamedSteps {
    const char* name;
    const DialogSteps* steps;
};
const NamedSteps EDITOR_DIALOGS[] = {
    {"withdrawal", &WITHDRAWAL_DIALOG_STEPS},
    {"income", &DEPOSIT_DIALOG_STEPS},
    {"fundamentals", &FUNDAMENTALS_DIALOG_STEPS},
};
}  // namespace

void register_editor_dialog_steps() {
    for (const NamedSteps& d : EDITOR_DIALOGS) register_dialog_steps(d.name, d.steps);
}
