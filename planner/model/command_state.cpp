// State the commands of the main window and the editors they open keep between them.
#include "planner/model/command_state.h"

std::int32_t g_creating_scenario = 0;
std::int32_t g_edit_from_event_list = 0;
std::int32_t g_dialog_cancelled = 0;
std::int32_t g_refinance_applied = 0;
std::int32_t g_refinance_event_slot = 0;
std::int32_t g_refinanced_mortgage_slot = 0;
float g_refinance_saved_sell_age = 0.0f;
float g_refinance_saved_selling_expense = 0.0f;
std::int32_t g_credit_card_calculator_mode = 0;
std::int32_t g_current_budget = 0;
std::int32_t g_show_outgoing_overlay = 0;
std::int32_t g_gradient_fill = 0;
