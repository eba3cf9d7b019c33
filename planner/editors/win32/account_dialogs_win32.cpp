// The account dialogs' procedures (Account Information, Dividend Information, Optional Rate Components) and
// their entries in the dialog table. Each hands its messages to the dialog frame and the portable steps.
#include "planner/editors/account_dialogs.h"
#include "planner/editors/account_reports.h"
#include "planner/editors/accounts_form.h"
#include "planner/model/win32/dialog_frame.h"
#include "planner/model/open_dialogs.h"

namespace {

// Account Information brings the other open tool dialogs forward whenever it takes the focus or repaints, so
// that none stays hidden behind it.
INT_PTR CALLBACK accountinfo_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_SETFOCUS || message == WM_PAINT) raise_open_dialogs();
    return steps_dialog_proc<&ACCOUNTINFO_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

// Account Rate.
INT_PTR CALLBACK account_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&ACCOUNT_RATE_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

// The value, list and rate increment pickers.
INT_PTR CALLBACK evalue_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&EVALUE_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

INT_PTR CALLBACK elist_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&ELIST_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

INT_PTR CALLBACK accrateinc_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return steps_dialog_proc<&ACCRATEINC_DIALOG_STEPS>(dialog, message, wparam, lparam);
}

}  // namespace

std::intptr_t open_accountinfo_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, accountinfo_dialog_proc);
}

std::intptr_t open_div_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, steps_dialog_proc<&DIV_DIALOG_STEPS>);
}

std::intptr_t open_roptions_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, steps_dialog_proc<&ROPTIONS_DIALOG_STEPS>);
}

std::intptr_t open_account_rate_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, account_dialog_proc);
}

std::intptr_t open_popmenu_dialog(const char* name, void* instance, WindowHandle owner) {
    return run_dialog_template(instance, name, owner, steps_dialog_proc<&POPMENU_DIALOG_STEPS>);
}

// The three pickers share one open function: each finds its steps by its template name.
std::intptr_t open_picker_dialog(const char* name, void* instance, WindowHandle owner) {
    if (same_dialog_name(name, "evalue"))
        return run_dialog_template(instance, name, owner, evalue_dialog_proc);
    if (same_dialog_name(name, "elist"))
        return run_dialog_template(instance, name, owner, elist_dialog_proc);
    return run_dialog_template(instance, name, owner, accrateinc_dialog_proc);
}

void register_account_dialogs() {
    register_account_dialog_steps();
    register_dialog("accountinfo", open_accountinfo_dialog);
    register_dialog("div", open_div_dialog);
    register_dialog("roptions", open_roptions_dialog);
    register_dialog("account", open_account_rate_dialog);
    register_dialog("evalue", open_picker_dialog);
    register_dialog("elist", open_picker_dialog);
    register_dialog("accrateinc", open_picker_dialog);
    register_dialog("popmenu", open_popmenu_dialog);
    register_dialog("oeditaccounts", open_accounts_form);
}
