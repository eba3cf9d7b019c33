// How the engine's dialogs are shown: each through the dialog table by its template name.
#include "planner/engine/engine_dialogs.h"

#include "planner/model/open_dialogs.h"

std::intptr_t show_rule_dialog(void* instance, WindowHandle owner) { return open_dialog("rule", instance, owner); }

std::intptr_t show_aa_dialog(void* instance, WindowHandle owner) { return open_option_dialog("aa", instance, owner); }

std::intptr_t show_mrw_dialog(void* instance, WindowHandle owner) {
    return open_option_dialog("mrw", instance, owner);
}
