// The one handler of every command of the main window: menu, accelerators, toolbar and the private ids that
// panes and dialogs send.
#pragma once
#include "planner/model/command_state.h"

#include <cstdint>

// Carries out the command in the low 16 bits of the WM_COMMAND wparam; returns 0 (1 only when the account
// rate warning of Save or Save As was answered No). Ids no command handles do nothing.
std::int32_t dispatch_main_command(std::uintptr_t wparam);

// Redoes g_last_command once (after a scenario-group change, so that the report showing is rebuilt). A redo
// asked for while one runs, or of a scenario-group command, does nothing, so it can never recurse.
void redo_last_command();

// To select tab t with code c: the main window gets the tab notification {no window, t, c}.
void select_tab_with_code(int tab, int code);

// 1 while incremental rate steps were applied and some account's entered rate differs from its loaded rate.
int account_rates_moved();
extern const char* const ACCOUNT_RATE_WARNING_TEXT;

// The scenario-group selection of Alt+0 to Alt+5 (0 the base line, 1..5 the groups).
void select_scenario_group(int group);

// The help topic of a help command (104 gives 0, the table of contents); -1 for any other id.
int help_topic_of_command(int command_id);
