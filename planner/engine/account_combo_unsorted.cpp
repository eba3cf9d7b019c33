// An account combo in the account table's present order, so that an entry's index is the account's row.
#include "planner/engine/account_combo_unsorted.h"

#include "planner/model/scenario_tables.h"
#include "platform/combo_box.h"

#include <cstring>

void fill_account_combo_unsorted(WindowHandle dialog, int combo_id, int with_none) {
    platform_reset_combo(dialog, combo_id);
    if (g_account_count < 0 || g_account_count > ACCOUNT_COUNT_MAX) {
        g_account_count = 0;
        g_accounts_tail.next_account_id = 0;
    }
    if (with_none == 1) platform_add_combo_text(dialog, combo_id, "No Selection");
    for (int row = 0; row < g_account_count; ++row) {
        char name[sizeof g_accounts[row].name + 1];
        std::memcpy(name, g_accounts[row].name, sizeof g_accounts[row].name);
        name[sizeof g_accounts[row].name] = '\0';
        platform_add_combo_text(dialog, combo_id, name);
    }
}
