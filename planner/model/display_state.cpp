// Display state every planner part reads: years or ages, the birthday, percent and today's-money modes, colours.
#include "planner/model/display_state.h"

std::int16_t g_show_years = 0;
std::int32_t g_birth_year = 0;
std::int16_t g_birth_month = 0;
std::int16_t g_birth_day = 0;
std::int16_t g_birthday_ahead = 0;
std::int32_t g_percent_mode = 0;
std::int32_t g_todays_dollars = 0;
std::int32_t g_lighten_colours = 1;
std::int32_t g_cash_flow_mode = 0;
std::int32_t g_colour_scheme = 2;
std::int32_t g_screen_dpi = 96;
