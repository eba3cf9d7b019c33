// The four required-minimum-distribution tables: their defaults and which table an account uses.
#include "planner/engine/rmd_tables.h"

#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>

int16_t g_rmd_events_stale = 0;
int32_t g_rmd_table_being_edited = 1;

void set_default_rmd_tables() {
    clear_account_projection_tables();
    for (int t = 1; t <= RMD_TABLE_COUNT; ++t) {
        RmdTable& table = g_rmd_tables[t - 1];
        table.start_age = RMD_DEFAULT_START_AGE;
        char description[sizeof table.description];
        std::snprintf(description, sizeof description, "IRA %d", t);
        copy_text(table.description, description);
    }
}

RmdTable* find_rmd_table(int t) { return t >= 1 && t <= RMD_TABLE_COUNT ? &g_rmd_tables[t - 1] : nullptr; }

int get_account_rmd_table(int row) {
    int slot = row >= 0 && row < ACCOUNT_COUNT_MAX ? run_account_slot(row) : -1;
    if (slot < 0) return 0;
    int t = g_account_rmd_table[slot] / 10;
    return t >= 1 && t <= RMD_TABLE_COUNT ? t : 0;
}
