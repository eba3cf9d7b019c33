// The one fill of every account combo box of the planner.
#pragma once
#include "platform/window_handle.h"

// Modes of fill_account_combo.
constexpr int ACCOUNT_COMBO_ACCOUNTS = 0;          // the accounts only
constexpr int ACCOUNT_COMBO_NO_SELECTION = 1;      // "No Selection" first, then the accounts
constexpr int ACCOUNT_COMBO_LINES_OF_CREDIT = 2;   // the accounts, then the line of credit and the HELOCs

// Adds one entry to combo `combo_id` of the dialog.
void add_combo_string(WindowHandle dialog, int combo_id, const char* text);

// Empties the combo and fills it by mode. The account table is left sorted by name (ascending), so an account's
// entry index is its row (plus 1 in mode 1); callers turn the chosen index into a row and keep its account_id.
// Mode 2 also sets ScenarioOptions.line_of_credit_listed (1 when a line-of-credit entry follows the accounts)
// and ScenarioOptions.heloc_entry_count (the "HELOC %s" entries after it). An account count outside 0..50 is
// treated as an empty table: it and the next account id become 0.
void fill_account_combo(WindowHandle dialog, int combo_id, int mode);
// The same fill as mode 1 with `first_entry` in place of "No Selection" (the Budget dialog's "None").
void fill_account_combo_after(WindowHandle dialog, int combo_id, const char* first_entry);
// The event slot of the k-th "HELOC %s" entry mode 2 adds (counting from 0), or -1: the same slots in the same
// order as the fill, so that an entry and its HELOC always agree.
int heloc_slot_of_combo_entry(int k);
