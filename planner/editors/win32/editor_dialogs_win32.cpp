// The editors' dialog procedures in the dialog table (Windows build).
#include "planner/editors/editor_dialogs.h"
#include "planner/editors/win32/event_list_pane.h"

namespace {
std::intptr_t open_oevents(const char*, void* instance, WindowHandle owner) {
    return show_oevents_dialog(instance, owner);
}
}  // namespace

void register_editor_dialogs() {
    register_editor_dialog_steps();
    register_dialog("withdrawal", open_withdrawal_dialog);
    register_dialog("income", open_income_dialog);
    register_dialog("fundamentals", open_fundamentals_dialog);
    register_dialog("transfer", open_transfer_dialog);
    register_dialog("oevents", open_oevents);
    register_dialog("oevent_list", open_event_list_form);
    register_dialog("initial", open_initial_dialog);
    register_dialog("withacc", open_withacc_dialog);
}
