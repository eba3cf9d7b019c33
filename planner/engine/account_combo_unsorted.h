// An account combo in the account table's present order, so that an entry's index is the account's row.
#pragma once
#include "platform/window_handle.h"

// Empties the combo; an account count outside 0..50 first becomes 0 (with AccountsTail.next_account_id); with
// with_none 1 adds "No Selection" first; then adds every account name in table order.
void fill_account_combo_unsorted(WindowHandle dialog, int combo_id, int with_none);
