// Keeping the slot numbers of the account rows distinct.
#include "planner/editors/account_slots.h"

#include "planner/shell/scenario_tables.h"

namespace {

void repair_pass() {
    bool taken[ACCOUNT_COUNT_MAX] = {};
    for (int row = 0; row < ACCOUNT_COUNT_MAX; ++row) {
        int slot = g_accounts[row].slot;
        if (slot >= 0 && slot < ACCOUNT_COUNT_MAX && !taken[slot]) {
            taken[slot] = true;
            continue;
        }
        int free_slot = -1;
        for (int s = ACCOUNT_COUNT_MAX - 1; s >= 1 && free_slot < 0; --s)
            if (!taken[s]) free_slot = s;
        // Slot 0 goes only to a row for which no other slot is left; keeping the taken (or out-of-range) slot
        // would leave two accounts sharing their per-account values.
        if (free_slot < 0 && !taken[0]) free_slot = 0;
        if (free_slot < 0) continue;
        g_accounts[row].slot = static_cast<int16_t>(free_slot);
        taken[free_slot] = true;
    }
}

}  // namespace

void repair_account_slots() {
    repair_pass();
    repair_pass();
}
