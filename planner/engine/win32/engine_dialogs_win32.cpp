// The engine's dialog procedures in the dialog table (Windows build).
#include "planner/engine/engine_dialogs.h"

void register_engine_dialogs() {
    register_engine_dialog_steps();
    register_dialog("mrw", open_mrw_dialog);
    register_dialog("mrdtable", open_mrdtable_dialog);
    register_dialog("rule", open_rule_dialog);
    register_dialog("aa", open_aa_dialog);
}
