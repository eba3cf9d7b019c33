// The asset-allocation withdrawal option's group draw: the accounts of the group give weighted shares at once.
#pragma once
#include "planner/model/account_records.h"
#include "platform/window_handle.h"

#include <cstdint>
#include <cstdio>

// Share of a group draw each account row gives (only the group's entries are set by a computation).
extern float g_allocation_weights[ACCOUNT_COUNT_MAX];

// Fills the weights of the group accounts (slot flag 1) by AccountsTail.aa_withdrawal_method over the
// accounts with a balance above 0: 1 balance / sum, 2 equal shares, 3 the inverse of the balance's share,
// scaled so that the shares add up to the whole. All entries become 0 when the balances do not sum above 0.
void compute_allocation_weights();

// Draws amount from the group's Investment, Tax Free and Retirement Savings accounts in weighted shares, a
// share an account cannot give being carried to the next; never more than amount in all. Booked like the
// cascade's draws but without drill-down lines. Returns what it could not draw when that is more than 1.0,
// else 0.
float withdraw_from_allocation_group(float age, std::FILE* file, int32_t event_index, float amount,
                                     WindowHandle window, int32_t code, int32_t line_destination,
                                     int32_t line_event_index);
