// The editors' dialog procedures in the dialog table (Windows build).
#include "planner/editors/editor_dialogs.h"

void register_editor_dialogs() {
    register_editor_dialog_steps();
    register_dialog("withdrawal", open_withdrawal_dialog);
    register_dialog("income", open_income_dialog);
    register_dialog("fundamentals", open_fundamentals_dialog);
}
