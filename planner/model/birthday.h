// The user's birthday against today: the part of a year since it, and whether it is still ahead.
#pragma once
#include <cstdint>

// Days since the last birthday (g_birth_month, g_birth_day) up to today, at most 364, divided by 365.
// February always has 28 days. A birth month outside 1..12 gives 0.
float compute_year_fraction();

// While calendar years are shown, sets g_birthday_ahead to 1 when today lies before this year's birthday,
// else 0. Returns today's month.
std::int16_t update_birthday_ahead();
