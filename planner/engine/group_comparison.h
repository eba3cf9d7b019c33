// The scenario-group comparison table filled row by row while a comparison runs.
#pragma once
#include <cstdint>

// The comparison slot being filled, -1 while no comparison runs.
extern int32_t g_comparison_group;

// Stores the row of the current age: mode 2 nominal, 1 today's money; fraction of the year; sum of the
// balances of the Asset accounts.
void store_year_comparison(int32_t mode, float fraction, float asset_account_sum);
