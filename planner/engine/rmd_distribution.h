// One year's required minimum distribution of an RMD table: from the table's accounts to its deposit account.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>
#include <cstdio>

// The sum of the balances above 0 of the accounts of table t. For the proportional (1) and equal (2) RMD
// methods it fills g_allocation_weights of those accounts (balance / sum, or 1/n); with no money at all every
// account row's weight becomes 0 and the result is 0.
float compute_rmd_weights(int32_t table);

// Distributes the year's amount of table t at whole age `age`: the summed balances divided by the divisor of
// the age, moved from the table's accounts to its deposit account by AccountsTail.rmd_withdrawal_method, with
// income tax on what leaves a Retirement Savings account by the table's basis, the temp-file rows and the
// result lines (to `code`'s destination, as lines of event_index). An age before the table, a skipped or bad
// divisor, empty accounts or a deposit account that no longer exists move nothing and say so in a line.
void apply_rmd_distribution(int32_t age, std::FILE* file, int32_t event_index, WindowHandle window, int32_t code,
                            int32_t table);
