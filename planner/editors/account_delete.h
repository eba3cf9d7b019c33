// Deleting an account row: the events that still need it, and the table after it goes.
#pragma once
#include "planner/model/event_records.h"

// Event slots (0..g_event_count-1, in order) whose event needs the account of `row`: deposits, loans and
// fundamentals that name it, and transfers that name it on either side. Returns how many were stored.
int events_needing_account(int row, int (&events)[EVENT_SLOT_COUNT]);

// Resets slot s to the values of an unused slot (free marker, penalty 10 % at 59, tax shares 5000/5000, rate
// increment and alert cleared, everything else 0) and recomputes g_rate_increments_set.
void reset_account_slot(int slot);

// Removes `row` from the table: its slot is reset, the later rows move up and the row freed at the end takes
// the reset slot, so no two rows share the slot of a live account. Sets g_recalc_needed.
void remove_account_row(int row);

// 1 when any of the 50 rate increments is non-zero, else 0, stored in g_rate_increments_set.
void recompute_rate_increments_set();
