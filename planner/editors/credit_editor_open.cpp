// How the credit card, reverse mortgage, line-of-credit and HELOC editors are asked for: one of them at a time.
#include "planner/editors/credit_event_edit.h"

#include "planner/model/open_dialogs.h"
#include "platform/window_messages.h"

namespace {

// While the editor family's flag is set its open window comes to the top and nothing more opens (0).
std::intptr_t show_or_raise(std::int32_t open_flag, WindowHandle open_window, const char* name, void* instance,
                            WindowHandle owner) {
    if (open_flag) {
        platform_bring_window_to_top(open_window);
        return 0;
    }
    return open_dialog(name, instance, owner);
}

}  // namespace

std::intptr_t show_ccard_dialog(void* instance, WindowHandle owner) {
    return show_or_raise(g_loan_dialog_open, g_loan_dialog_window, "ccard", instance, owner);
}

std::intptr_t show_ccard1_dialog(void* instance, WindowHandle owner) {
    return show_or_raise(g_loan_dialog_open, g_loan_dialog_window, "ccard1", instance, owner);
}

std::intptr_t show_helocrev_dialog(void* instance, WindowHandle owner) {
    return show_or_raise(g_loan_dialog_open, g_loan_dialog_window, "helocrev", instance, owner);
}

std::intptr_t show_heloc_dialog(void* instance, WindowHandle owner) {
    return show_or_raise(g_heloc_dialog_open, g_heloc_dialog_window, "heloc", instance, owner);
}
