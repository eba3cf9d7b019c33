// How the commands show the preference and option dialogs: each through the dialog table by its template name.
#include "planner/host/option_dialogs.h"
#include "planner/host/preference_dialogs.h"
#include "planner/model/open_dialogs.h"

std::intptr_t show_backupop_dialog(void* instance, WindowHandle owner) {
    return open_dialog("backupop", instance, owner);
}

std::intptr_t show_backuppr_dialog(void* instance, WindowHandle owner) {
    return open_dialog("backuppr", instance, owner);
}

std::intptr_t show_groups_dialog(void* instance, WindowHandle owner) { return open_dialog("groups", instance, owner); }

std::intptr_t show_currency_dialog(void* instance, WindowHandle owner) {
    return open_dialog("currency", instance, owner);
}

std::intptr_t show_pref_dialog(void* instance, WindowHandle owner) {
    return open_option_dialog("pref", instance, owner);
}

std::intptr_t show_options_dialog(void* instance, WindowHandle owner) {
    return open_dialog("options", instance, owner);
}
