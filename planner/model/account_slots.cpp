// Keeping the slot numbers of the account rows distinct.
#include "planner/model/account_slots.h"

#include "planner/model/scenario_tables.h"

namespace {

bool in_range(int slot) { return slot >= 0 && slot < ACCOUNT_COUNT_MAX; }

int live_rows() {
    if (g_account_count < 0) return 0;
    return g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count;
}

// The highest slot from 49 down to 1 that is neither taken nor avoided, else slot 0 when it is free, else -1.
int highest_free(const bool (&taken)[ACCOUNT_COUNT_MAX], const bool (&avoid)[ACCOUNT_COUNT_MAX]) {
    for (int s = ACCOUNT_COUNT_MAX - 1; s >= 1; --s)
        if (!taken[s] && !avoid[s]) return s;
    if (!taken[0] && !avoid[0]) return 0;
    return -1;
}

void give_slot(int row, bool (&taken)[ACCOUNT_COUNT_MAX], const bool (&avoid)[ACCOUNT_COUNT_MAX]) {
    int slot = highest_free(taken, avoid);
    if (slot < 0) return;
    g_accounts[row].slot = static_cast<int16_t>(slot);
    taken[slot] = true;
}

void repair_pass() {
    const int live = live_rows();
    bool taken[ACCOUNT_COUNT_MAX] = {};
    bool held_by_live[ACCOUNT_COUNT_MAX] = {};
    const bool nothing_avoided[ACCOUNT_COUNT_MAX] = {};
    for (int row = 0; row < live; ++row)
        if (in_range(g_accounts[row].slot)) held_by_live[g_accounts[row].slot] = true;
    // Live accounts keep their slots first; a live duplicate takes a slot no live account holds, so it never
    // takes over a later account's values.
    bool needs_slot[ACCOUNT_COUNT_MAX] = {};
    for (int row = 0; row < live; ++row) {
        int slot = g_accounts[row].slot;
        if (in_range(slot) && !taken[slot]) {
            taken[slot] = true;
        } else {
            needs_slot[row] = true;
        }
    }
    for (int row = 0; row < live; ++row)
        if (needs_slot[row]) give_slot(row, taken, held_by_live);
    // The unused rows take what is left, in row order.
    for (int row = live; row < ACCOUNT_COUNT_MAX; ++row) {
        int slot = g_accounts[row].slot;
        if (in_range(slot) && !taken[slot]) {
            taken[slot] = true;
            continue;
        }
        give_slot(row, taken, nothing_avoided);
    }
}

}  // namespace

void repair_account_slots() {
    repair_pass();
    repair_pass();
}
