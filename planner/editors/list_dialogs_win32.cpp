// The budget and list dialogs' procedures in the dialog table (Windows build).
#include "planner/editors/list_dialogs.h"

void register_list_dialogs() {
    register_list_dialog_steps();
    register_dialog("budget", open_budget_dialog);
}
