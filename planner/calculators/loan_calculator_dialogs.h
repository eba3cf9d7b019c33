// The loan calculators' dialogs in the dialog table, by template name.
#pragma once
#include "common/helpers/dialog_table.h"

// The Mortgage Calculator, the Refinance Analysis and the equity loan editor, each shown modally over owner
// through the dialog table; each returns what its dialog ended with (0 when it could not be shown).
std::intptr_t show_mortgage_calculator(void* instance, WindowHandle owner);
std::intptr_t show_refinance_analysis(void* instance, WindowHandle owner);
std::intptr_t show_equity_loan_dialog(void* instance, WindowHandle owner);

// Enters the portable steps of the loan calculators' dialogs.
void register_loan_calculator_dialog_steps();
// Windows build: enters their procedures (and steps).
void register_loan_calculator_dialogs();

// Windows build: the open functions of the procedures (in the _dialog files).
std::intptr_t open_mortgagec_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_refinance_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_second_dialog(const char* name, void* instance, WindowHandle owner);
// The two dialogs nothing opens yet (in depcalc_dialog.cpp).
std::intptr_t open_depcalc_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_start_age_dialog(const char* name, void* instance, WindowHandle owner);
// The schedule windows (in schedule_list_window.cpp) and the refinance details dialog nothing opens.
std::intptr_t open_moschedule_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_raschedule_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_details_dialog(const char* name, void* instance, WindowHandle owner);
