// How the editors' dialogs are shown: each through the dialog table by its template name.
#include "planner/editors/editor_dialogs.h"

#include "planner/model/open_dialogs.h"

std::intptr_t show_withdrawal_dialog(void* instance, WindowHandle owner) {
    if (g_income_dialog_open) return 0;
    return open_dialog("withdrawal", instance, owner);
}

std::intptr_t show_income_dialog(void* instance, WindowHandle owner) {
    if (g_withdrawal_dialog_open) return 0;
    return open_dialog("income", instance, owner);
}

std::intptr_t show_fundamentals_dialog(void* instance, WindowHandle owner) {
    return open_dialog("fundamentals", instance, owner);
}

std::intptr_t show_transfer_dialog(void* instance, WindowHandle owner) {
    return open_dialog("transfer", instance, owner);
}

std::intptr_t show_initial_dialog(void* instance, WindowHandle owner) {
    return open_dialog("initial", instance, owner);
}

std::intptr_t show_withacc_dialog(void* instance, WindowHandle owner) {
    return open_dialog("withacc", instance, owner);
}

std::intptr_t show_evalue_dialog(void* instance, WindowHandle owner) { return open_dialog("evalue", instance, owner); }

std::intptr_t show_elist_dialog(void* instance, WindowHandle owner) { return open_dialog("elist", instance, owner); }

std::intptr_t show_accrateinc_dialog(void* instance, WindowHandle owner) {
    return open_dialog("accrateinc", instance, owner);
}

std::intptr_t show_account_dialog(void* instance, WindowHandle owner) {
    return open_dialog("account", instance, owner);
}

std::intptr_t show_scenno_dialog(void* instance, WindowHandle owner) { return open_dialog("scenno", instance, owner); }

std::intptr_t show_scenorder_dialog(void* instance, WindowHandle owner) {
    return open_dialog("scenorder", instance, owner);
}

std::intptr_t show_loan_dialog(void* instance, WindowHandle owner) { return open_dialog("loan", instance, owner); }

std::intptr_t show_mortgage_dialog(void* instance, WindowHandle owner) {
    return open_dialog("mortgage", instance, owner);
}

std::intptr_t show_accountinfo_dialog(void* instance, WindowHandle owner) {
    return open_dialog("accountinfo", instance, owner);
}

std::intptr_t show_export_dialog(void* instance, WindowHandle owner) { return open_dialog("export", instance, owner); }

std::intptr_t show_updatetab_dialog(void* instance, WindowHandle owner) {
    return open_dialog("updatetab", instance, owner);
}

std::intptr_t show_newtab_dialog(void* instance, WindowHandle owner) { return open_dialog("newtab", instance, owner); }
