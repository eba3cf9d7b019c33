// The budget, list and chooser dialogs' procedures in the dialog table (Windows build).
#include "planner/editors/list_dialogs.h"

#include <initializer_list>

void register_list_dialogs() {
    register_list_dialog_steps();
    register_dialog("budget", open_budget_dialog);
    register_dialog("ilist", open_ilist_dialog);
    register_dialog("expenses", open_ilist_dialog);
    for (const char* chooser : {"newtab", "updatetab", "export"}) register_dialog(chooser, open_chooser_dialog);
}
