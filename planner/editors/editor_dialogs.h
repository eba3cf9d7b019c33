// The scenario editors' modal dialogs, opened through the dialog table by their template names.
#pragma once
#include "common/helpers/dialog_table.h"

// Enters the steps of the editors' dialogs into the dialog table.
void register_editor_dialog_steps();
// Windows build: enters the editors' dialog procedures (and their steps) into the dialog table.
void register_editor_dialogs();

// How the commands and the other dialogs show the editors' dialogs: each opens its template through the
// dialog table modally over owner and returns what the dialog ended with (0 when it did not open).
// The withdrawal editor does not open while the deposit editor is open, nor the deposit editor while the
// withdrawal editor is.
std::intptr_t show_withdrawal_dialog(void* instance, WindowHandle owner);
std::intptr_t show_income_dialog(void* instance, WindowHandle owner);
std::intptr_t show_fundamentals_dialog(void* instance, WindowHandle owner);
std::intptr_t show_transfer_dialog(void* instance, WindowHandle owner);
// Initial Values; while it is open it is brought to the top instead.
std::intptr_t show_initial_dialog(void* instance, WindowHandle owner);
// The Select Tax Withdrawal Account chooser; a second call while it is open returns 0.
std::intptr_t show_withacc_dialog(void* instance, WindowHandle owner);
// The value picker, the list picker and the rate increment picker; the caller sets g_picker_value first.
std::intptr_t show_evalue_dialog(void* instance, WindowHandle owner);
std::intptr_t show_elist_dialog(void* instance, WindowHandle owner);
std::intptr_t show_accrateinc_dialog(void* instance, WindowHandle owner);
// Account Rate, on the account of g_selected_account_row.
std::intptr_t show_account_dialog(void* instance, WindowHandle owner);
// The scenario group and order choosers, on the event slot g_event_count.
std::intptr_t show_scenno_dialog(void* instance, WindowHandle owner);
std::intptr_t show_scenorder_dialog(void* instance, WindowHandle owner);
// The loan and mortgage editors.
std::intptr_t show_loan_dialog(void* instance, WindowHandle owner);
std::intptr_t show_mortgage_dialog(void* instance, WindowHandle owner);
// Account Information (adding an account unless an account was chosen to edit).
std::intptr_t show_accountinfo_dialog(void* instance, WindowHandle owner);
// The choosers of the export, the update from a statement and the new scenario; each leaves its choice to
// take_chooser_command.
std::intptr_t show_export_dialog(void* instance, WindowHandle owner);
std::intptr_t show_updatetab_dialog(void* instance, WindowHandle owner);
std::intptr_t show_newtab_dialog(void* instance, WindowHandle owner);

// Windows build: the procedures' open functions (in the _dialog files), each a DialogOpenFunction.
std::intptr_t open_withdrawal_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_income_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_fundamentals_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_transfer_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_initial_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_withacc_dialog(const char* name, void* instance, WindowHandle owner);
