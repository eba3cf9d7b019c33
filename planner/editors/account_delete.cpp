// Deleting an account row: the events that still need it, and the table after it goes.
#include "planner/editors/account_delete.h"

#include "planner/model/account_edit_state.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_tables.h"

#include <cstring>

int events_needing_account(int row, int (&events)[EVENT_SLOT_COUNT]) {
    if (row < 0 || row >= g_account_count || row >= ACCOUNT_COUNT_MAX) return 0;
    const int id = g_accounts[row].account_id;
    int count = g_event_count;
    if (count > EVENT_SLOT_COUNT) count = EVENT_SLOT_COUNT;
    int found = 0;
    for (int i = 0; i < count; ++i) {
        const EventRecord& e = g_events[i];
        const bool names_it = e.account == id && (e.kind == EVENT_DEPOSIT || e.kind == EVENT_LOAN ||
                                                  e.kind == EVENT_FUNDAMENTALS || e.kind == EVENT_TRANSFER);
        const bool draws_on_it = e.from_account == id && e.kind == EVENT_TRANSFER;
        if (names_it || draws_on_it) events[found++] = i;
    }
    return found;
}

void recompute_rate_increments_set() {
    g_rate_increments_set = 0;
    for (float increment : g_account_rate_increment)
        if (increment != 0.0f) g_rate_increments_set = 1;
}

void reset_account_slot(int s) {
    if (s < 0 || s >= ACCOUNT_COUNT_MAX) return;
    g_account_aa_withdrawal[s] = ACCOUNT_SLOT_FREE;
    g_account_penalty_rate[s] = 10.0f;
    g_account_penalty_age[s] = 59.0f;
    g_account_draw_count[s] = 0.0f;
    g_account_first_penalty_age[s] = 0;
    g_account_rmd_table[s] = 0;
    g_account_std_dev[s] = 0.0f;
    g_account_rate_components_on[s] = 0;
    g_account_realized_rate[s] = 0.0f;
    g_account_unrealized_rate[s] = 0.0f;
    g_account_cost_basis[s] = 0.0f;
    g_account_gain_tax_share[s] = 5000;
    g_account_basis_tax_share[s] = 5000;
    g_account_interest_rate[s] = 0.0f;
    g_account_dividend_rate[s] = 0.0f;
    g_account_dividend_taxable[s] = 0.0f;
    g_account_dividend_deposit_id[s] = 0;
    for (int c = 0; c < ASSET_CLASS_COUNT; ++c) {
        g_account_allocation[c][s] = 0.0f;
        g_account_run_allocation[c][s] = 0.0f;
    }
    // A later account that takes this slot must not inherit the deleted one's increment or alert.
    g_account_rate_increment[s] = 0.0f;
    g_account_alert_level[s] = 0.0f;
    g_account_alert_on[s] = 0;
    g_account_alert_state[s] = 0;
    g_account_alert_age[s] = 0;
    recompute_rate_increments_set();
}

void remove_account_row(int row) {
    if (row < 0 || row >= g_account_count || row >= ACCOUNT_COUNT_MAX) return;
    const int16_t freed = g_accounts[row].slot;
    reset_account_slot(freed);
    for (int r = row; r < g_account_count - 1; ++r) std::memcpy(&g_accounts[r], &g_accounts[r + 1], sizeof(AccountRecord));
    g_account_count -= 1;
    // The old last row is now a copy of a live row; giving it the freed slot keeps every slot single.
    g_accounts[g_account_count].slot = freed;
    g_recalc_needed = 1;
}
