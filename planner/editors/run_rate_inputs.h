// Run state of the projection that the weighted rates read: this year's drawn rates and the random-run switches.
#pragma once
#include "planner/shell/account_records.h"

#include <cstdint>

// This year's rate % of each account row (by row, not slot), drawn in a random run.
extern float g_account_year_rate[ACCOUNT_COUNT_MAX];
// At most one is 1, and only for the length of one random run.
extern int32_t g_random_account_rates;
extern int32_t g_random_group_rates;
