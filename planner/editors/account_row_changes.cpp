// Changes the Accounts pane applies to several selected rows at once.
#include "planner/editors/account_row_changes.h"

#include "planner/editors/account_delete.h"
#include "planner/editors/account_edit.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"

int change_account_rows(const int* rows, int count, int change, int value, float rate) {
    int changed = 0;
    for (int i = 0; i < count && rows; ++i) {
        const int row = rows[i];
        if (row < 0 || row >= g_account_count || row >= ACCOUNT_COUNT_MAX) continue;
        AccountRecord& a = g_accounts[row];
        switch (change) {
            case ROW_CHANGE_GROUP: a.group = static_cast<int16_t>(value); break;
            case ROW_CHANGE_TYPE: change_account_type(row, value); break;
            case ROW_CHANGE_RATE: a.initial_rate = rate; break;
            case ROW_CHANGE_RATE_INCREMENT:
                if (a.slot >= 0 && a.slot < ACCOUNT_COUNT_MAX) g_account_rate_increment[a.slot] = rate;
                break;
            default: return changed;
        }
        ++changed;
    }
    if (change == ROW_CHANGE_RATE_INCREMENT) recompute_rate_increments_set();
    if (changed) g_scenario_changed = 1;
    return changed;
}
