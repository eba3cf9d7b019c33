// Changes the Accounts pane applies to several selected rows at once.
#pragma once

constexpr int ROW_CHANGE_GROUP = 1;
constexpr int ROW_CHANGE_TYPE = 2;
constexpr int ROW_CHANGE_RATE = 3;
constexpr int ROW_CHANGE_RATE_INCREMENT = 4;

// Applies one change to rows[0..count-1] (rows outside the table are skipped): a group, an account type (with
// the type-change rules of the account dialog), an effective rate, or a rate increment (which recomputes
// g_rate_increments_set). Marks the scenario changed; nothing is projected. Returns the rows changed.
int change_account_rows(const int* rows, int count, int change, int value, float rate);
