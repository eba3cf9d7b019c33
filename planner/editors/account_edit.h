// What the Account Information dialog does to the account tables: opening a row, checking and storing the
// entries on OK, and undoing everything on Cancel.
#pragma once
#include <cstdint>

// The dialog's entries as typed (each cut to what the dialog reads) and its boxes.
struct AccountEntry {
    char name[29];
    char amount[13];
    char rate[13];
    char random_min[13];
    char random_max[13];
    char access_order[4];
    char penalty_rate[13];
    char penalty_age[13];
    char fee_amount[13];
    char fee_percent[13];
    int allocation_checked;  // box 116
    int rmd_table;           // 0 none, 1..4
};

// Opens the dialog's row for g_account_edit_mode: an add gets the row after the last and a slot no live row
// holds, reset to a new account's values; an edit works on g_selected_account_row. Everything the dialog and
// its sub-dialogs may change is remembered for cancel_account_edit. Returns 0 (after "Maximum number of
// accounts reached!") when an add finds the table full or the edited row is not in the table.
int begin_account_edit();

// The slot a new account takes: the highest free-marked slot no live row holds, else the highest slot no live
// row holds.
int choose_new_account_slot();

// The id a new account gets from AccountsTail.next_account_id (restarting at 10 above 32764) and the next id
// after it, without storing either.
void next_new_account_id(uint16_t& id, int32_t& next_after);

// OK: checks every entry in the dialog's order, showing the first refusal's message and storing nothing; then
// stores them all, gives a new account its id and counts it. Returns 1 when stored. *uncheck_allocation is set
// when the refusal asks the dialog to clear box 116.
int store_account_entry(const AccountEntry& entry, int* uncheck_allocation);

// Cancel: the tables as they were when the dialog opened, so an add leaves no account.
void cancel_account_edit();

// A type change of the row: its slot drops what the new type cannot have (penalty flag and RMD table for types
// other than 3 and 4, the allocation flag for Asset and Equity). A mortgage's equity account stays Equity:
// returns the event slot of that mortgage (and the type is left) or -1.
int change_account_type(int row, int type);

// The Optional Rate Components OK: the shares of gains and basis (percent texts) rounded to hundredths must sum
// to 0 or 100. Checks all entries first; returns 1 when stored.
struct RateComponentsEntry {
    char cost_basis[14];
    char realized[13];
    char unrealized[13];
    char interest[13];
    char gain_share[13];
    char basis_share[13];
    int active;
};
int store_rate_components(int row, const RateComponentsEntry& entry);

// The Dividend Information OK: rate -200..200, taxable 0..100; deposit_row -1 (none chosen) stores id -1.
int store_dividend_entry(int row, const char* rate, const char* taxable, int deposit_row);
