// The year's account fees: a fixed amount and a percentage of the balance, charged in full every year.
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_end.h"
#include "planner/engine/year_end_state.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

namespace {

void book_fee(const YearEndCall& call, int row, float fee, const char* note) {
    AccountRecord& account = g_accounts[row];
    account.balance -= fee;
    if (!g_quiet && g_accfile) run_file_printf(g_accfile, "%5.1f\t%s\t3\t%d\t%f\n", call.age, account.name, 4, fee);
    g_year_account_fees += fee;
    add_drill_down_line(9, 4, fee, call.age, account.name, "(Account Fee)", 0, 1);
    if (row + 1 == g_drill_column) add_drill_down_line(11, g_drill_column, fee, call.age, "(Account Fee)", note, 0, 1);
    if (g_drill_category == 15 && account.account_id == g_drill_account_id) {
        add_drill_down_line(15, g_drill_column, fee, call.age, "Account Fee", note, 0, 1);
    }
    if (!g_quiet && g_outfile) {
        char cell[32];
        year_end_row_cell(cell, sizeof cell, call.age);
        run_file_printf(g_outfile, "%s\t%s\t%13.2f\n", cell, account.name, fee);
    }
}

}  // namespace

void charge_account_fees(const YearEndCall& call) {
    int whole = whole_age(call.age);
    if (whole < whole_age(g_scenario_settings.start_age) || whole >= whole_age(g_scenario_settings.end_age)) return;
    g_year_account_fees = 0.0f;
    for (int row = 0; row < run_account_count(); ++row) {
        int slot = run_account_slot(row);
        if (slot < 0) continue;
        AccountRecord& account = g_accounts[row];
        float charged = 0.0f;
        float fixed = g_account_fee_amount[slot];
        if (fixed > 1.0f && account.balance > 0.0f) {
            book_fee(call, row, fixed, "(Yearly)");
            charged += fixed;
        }
        float percent = g_account_fee_percent[slot];
        float share = account.balance * percent * 0.01f;
        if (percent > 0.0f && account.balance > 0.0f) {
            book_fee(call, row, share, "(Percentage)");
            charged += share;
        }
        // The category total falls by what was charged, not by fees that were not.
        add_to_category_total(account.account_id, -charged);
    }
}
