// The engine's modal dialogs: the RMD options and tables, the Rule 72(t) distribution and the asset-allocation
// withdrawal option, all opened through the dialog table by their template names.
#pragma once
#include "common/helpers/dialog_table.h"

// The portable steps of each (in the dialogs' _edit files).
extern const DialogSteps MRW_DIALOG_STEPS;        // Required Minimum Distribution Options (template mrw)
extern const DialogSteps MRDTABLE_DIALOG_STEPS;   // Life Expectancy Values From IRS Tables (mrdtable)
extern const DialogSteps RULE_DIALOG_STEPS;       // Rule 72T Distribution (rule)
extern const DialogSteps AA_DIALOG_STEPS;         // Asset Allocation Withdrawal Options (aa)

// Each shows its dialog modally over owner through the dialog table and returns what it ended with (0 when it
// could not be shown). The options dialogs are shown with g_option_dialog_open set.
std::intptr_t show_rule_dialog(void* instance, WindowHandle owner);
std::intptr_t show_aa_dialog(void* instance, WindowHandle owner);
std::intptr_t show_mrw_dialog(void* instance, WindowHandle owner);

// Enters the steps of the engine's dialogs into the dialog table.
void register_engine_dialog_steps();
// Windows build: enters the engine's dialog procedures (and their steps) into the dialog table.
void register_engine_dialogs();

// Windows build: the procedures' open functions (in the _dialog files), each a DialogOpenFunction.
std::intptr_t open_mrw_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_mrdtable_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_rule_dialog(const char* name, void* instance, WindowHandle owner);
std::intptr_t open_aa_dialog(const char* name, void* instance, WindowHandle owner);
