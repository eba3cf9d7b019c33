// The budget and list dialogs in the dialog table, and their single-instance opening.
#include "planner/editors/list_dialogs.h"

#include "planner/editors/budget_edit.h"
#include "planner/editors/ilist_edit.h"
#include "planner/editors/import_choosers.h"
#include "planner/model/report_state.h"
#include "planner/model/open_dialogs.h"
#include "platform/window_messages.h"

namespace {
struct NamedSteps {
    const char* name;
    const DialogSteps* steps;
};
const NamedSteps LIST_DIALOGS[] = {
    {"budget", &BUDGET_DIALOG_STEPS},
    {"ilist", &ILIST_DIALOG_STEPS},
    {"expenses", &ILIST_DIALOG_STEPS},
    {"newtab", &NEWTAB_DIALOG_STEPS},
    {"updatetab", &UPDATETAB_DIALOG_STEPS},
    {"export", &EXPORT_DIALOG_STEPS},
};
}  // namespace

void register_list_dialog_steps() {
    for (const NamedSteps& d : LIST_DIALOGS) register_dialog_steps(d.name, d.steps);
}

std::intptr_t show_itemized_list_dialog(void* instance, WindowHandle owner) {
    if (g_itemized_dialog_open) {
        platform_bring_window_to_top(g_itemized_dialog_window);
        return 0;
    }
    return open_dialog(g_itemized_list_kind == 1 ? "ilist" : "expenses", instance, owner);
}

std::intptr_t show_budget_dialog(void* instance, WindowHandle owner) {
    if (g_budget_dialog_open) {
        platform_bring_window_to_top(g_budget_dialog_window);
        return 0;
    }
    return open_dialog("budget", instance, owner);
}
