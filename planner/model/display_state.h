// Display state every planner part reads: years or ages, the birthday, percent and today's-money modes, colours.
#pragma once
#include <cstdint>

extern std::int16_t g_show_years;       // 1: rows show calendar years (whole age + birth year) instead of ages
extern std::int32_t g_birth_year;       // copy of ScenarioOptions.birth_year
extern std::int16_t g_birth_month;      // copy of ScenarioSettings.birth_month, 1..12
extern std::int16_t g_birth_day;        // copy of ScenarioSettings.birth_day, 1..31
extern std::int16_t g_birthday_ahead;   // 1 while this year's birthday is still to come
extern std::int32_t g_percent_mode;     // 1 while a report shows amounts as percentages
extern std::int32_t g_todays_dollars;   // 1: amounts are shown deflated to start-age money
extern std::int32_t g_lighten_colours;  // 0 after the LIGHTER switch: the banding colour is always lightened
extern std::int32_t g_cash_flow_mode;   // 1 while the Cash Flow report shows: the income/expenses wording
extern std::int32_t g_colour_scheme;    // 2 by default, 1 after GRAY, 0 after DARKYELLOW
extern std::int32_t g_screen_dpi;       // horizontal logical pixels per inch of the screen, 96 until the main window measures it
