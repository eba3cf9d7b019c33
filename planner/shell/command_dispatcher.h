// The one handler of every command of the main window: menu, accelerators, toolbar and the private ids that
// panes and dialogs send.
#pragma once
#include <cstdint>

// State the commands keep between them.
extern std::int32_t g_creating_scenario;    // 1 while a scenario is created by hand or from an account file
extern std::int32_t g_edit_from_event_list;  // an event editor edits an existing event of the event list
extern std::int32_t g_dialog_cancelled;     // set by an editor that was cancelled; cleared after reading
extern std::int32_t g_refinance_applied;
extern std::int32_t g_refinance_event_slot;
extern std::int32_t g_refinanced_mortgage_slot;
extern float g_refinance_saved_sell_age;
extern float g_refinance_saved_selling_expense;
extern std::int32_t g_credit_card_calculator_mode;
extern std::int32_t g_current_budget;       // 0..4 while a budget dialog opens
// Display options outside the scenario that the display commands toggle.
extern std::int32_t g_show_outgoing_overlay;  // Ctrl+F12: summary panel 2 draws an additional category line
extern std::int32_t g_gradient_fill;          // '>': bars filled with a colour gradient
inline std::int32_t& g_summary_extra_line = g_show_outgoing_overlay;
inline std::int32_t& g_gradient_bars = g_gradient_fill;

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
