// The scenario editors' modal dialogs, opened through the dialog table by their template names.
#pragma once
#include "common/helpers/dialog_table.h"

// Enters the steps of the editors' dialogs into the dialog table.
void register_editor_dialog_steps();
// Windows build: enters the editors' dialog procedures (and their steps) into the dialog table.
void register_editor_dialogs();

// Windows build: the procedures' open functions (in the _dialog files), each a DialogOpenFunction.
std::intptr_t open_withdrawal_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_income_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_fundamentals_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_transfer_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_initial_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_withacc_dialog(const char* name, void* instance, WindowHandle owner);
