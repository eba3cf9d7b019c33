// The budget and itemized-list dialogs and the import and export choosers, opened through the dialog table by
// their template names.
#pragma once
#include "common/helpers/dialog_table.h"

#include <cstdint>

// Enters the steps of the budget and list dialogs into the dialog table.
void register_list_dialog_steps();
// Windows build: enters their procedures (and their steps) into the dialog table.
void register_list_dialogs();

// Opens the Budget dialog for g_current_budget; 0 when it is already open (it is brought to the top instead).
std::intptr_t show_budget_dialog(void* instance, WindowHandle owner);

// Opens the Itemized List dialog (ilist for g_itemized_list_kind 1, else expenses) on slot g_event_count; 0 when
// it is already open.
std::intptr_t show_itemized_list_dialog(void* instance, WindowHandle owner);

// Windows build: the procedures' open functions, each a DialogOpenFunction.
std::intptr_t open_budget_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_ilist_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_chooser_dialog(const char* name, void* instance, WindowHandle owner);  // the three choosers
