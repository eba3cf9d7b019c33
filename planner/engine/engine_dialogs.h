// The engine's modal dialogs: the RMD options and tables, the Rule 72(t) distribution and the asset-allocation
// withdrawal option (procedures in their _dialog files; the headless build records the calls).
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Required Minimum Distribution Options (template mrw): sets g_option_dialog_open and runs the dialog.
std::intptr_t show_mrw_dialog(void* instance, WindowHandle owner);
// Life Expectancy Values From IRS Tables (template mrdtable) for table g_rmd_table_being_edited.
std::intptr_t show_mrdtable_dialog(void* instance, WindowHandle owner);
// Rule 72T Distribution (template rule) for the event slot at g_event_count.
std::intptr_t show_rule_dialog(void* instance, WindowHandle owner);
// Asset Allocation Withdrawal Options (template aa): sets g_option_dialog_open and runs the dialog.
std::intptr_t show_aa_dialog(void* instance, WindowHandle owner);
