// The nine sorts of the account table. Each moves whole records, so every account keeps its slot.
#pragma once
#include <cstdint>

// Direction of each sort: 1 ascending, 0 descending (the Accounts pane toggles them).
extern int32_t g_sort_asc_name;         // initially 1
extern int32_t g_sort_asc_group;
extern int32_t g_sort_asc_penalty;
extern int32_t g_sort_asc_rmd_table;
extern int32_t g_sort_asc_allocation;
extern int32_t g_sort_asc_type;
extern int32_t g_sort_asc_rate;
extern int32_t g_sort_asc_amount;
extern int32_t g_account_sort_by_access_order;

// Each reorders rows 0..g_account_count-1 of g_accounts in place by its key and flag. Equal keys keep their
// previous order; text keys compare without regard to letter case.
void sort_accounts_by_name();             // name
void sort_accounts_by_group();            // the group's name; a group outside 0..9 sorts as an empty name
void sort_accounts_by_penalty_flag();     // early_withdrawal_penalty
void sort_accounts_by_rmd_table();        // g_account_rmd_table[slot]
void sort_accounts_by_allocation_flag();  // g_account_aa_withdrawal[slot]
void sort_accounts_by_type();             // account_type
void sort_accounts_by_rate();             // initial_rate
void sort_accounts_by_amount();           // initial_amount
void sort_accounts_by_access_order();     // access_order
