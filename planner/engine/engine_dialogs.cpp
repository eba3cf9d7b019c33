// The engine's dialogs in the dialog table: one line per dialog.
#include "planner/engine/engine_dialogs.h"

namespace {
struct NamedSteps {
    const char* name;
    const DialogSteps* steps;
};
const NamedSteps ENGINE_DIALOGS[] = {
    {"mrw", &MRW_DIALOG_STEPS},
    {"mrdtable", &MRDTABLE_DIALOG_STEPS},
    {"rule", &RULE_DIALOG_STEPS},
    {"aa", &AA_DIALOG_STEPS},
};
}  // namespace

void register_engine_dialog_steps() {
    for (const NamedSteps& d : ENGINE_DIALOGS) register_dialog_steps(d.name, d.steps);
}
