// The option dialogs' procedures (Windows build): each hands its messages to the dialog frame and the steps of
// option_dialogs.h.
#include "planner/model/win32/dialog_frame.h"
#include "planner/host/option_dialogs.h"
#include "planner/host/preference_dialogs.h"

namespace {

template <const DialogSteps* STEPS>
std::intptr_t open_option(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, steps_dialog_proc<STEPS>);
}

}  // namespace

void register_option_dialogs() {
    register_option_dialog_steps();
    register_dialog("backupop", open_option<&BACKUPOP_DIALOG_STEPS>);
    register_dialog("backuppr", open_option<&BACKUPPR_DIALOG_STEPS>);
    register_dialog("groups", open_option<&GROUPS_DIALOG_STEPS>);
    register_dialog("currency", open_option<&CURRENCY_DIALOG_STEPS>);
    register_dialog("pref", open_option<&PREF_DIALOG_STEPS>);
    register_dialog("options", open_option<&OPTIONS_DIALOG_STEPS>);
}
