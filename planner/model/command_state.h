// State the commands of the main window and the editors they open keep between them.
#pragma once
#include <cstdint>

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

