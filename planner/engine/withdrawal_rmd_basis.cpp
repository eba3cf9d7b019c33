// The basis of the four RMD tables during a run: what part of a Retirement Savings draw is taxable, and the
// basis a draw sequence used up.
#include "planner/engine/withdrawal_rmd_basis.h"

#include "planner/engine/result_lines.h"
#include "planner/engine/rmd_tables.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/withdrawal_booking.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

int32_t g_rmd_table_in_use = 0;
float g_rmd_taxable_fraction = 0.0f;
float g_rmd_table_basis = 0.0f;
float g_rmd_basis_withdrawn = 0.0f;

namespace {

RmdTable* table_of(int32_t table) {
    return table >= 1 && table <= RMD_TABLE_COUNT ? &g_rmd_tables[table - 1] : nullptr;
}

}  // namespace

void reset_rmd_basis_context() {
    g_rmd_table_in_use = 0;
    g_rmd_taxable_fraction = 0.0f;
    g_rmd_basis_withdrawn = 0.0f;
}

float get_rmd_basis(int32_t table) {
    const RmdTable* t = table_of(table);
    return t ? t->run_basis : 0.0f;
}

float sum_rmd_table_balances(int32_t table) {
    float sum = 0.0f;
    for (int row = 0; row < run_account_count(); ++row) {
        if (get_account_rmd_table(row) == table) sum += g_accounts[row].balance;
    }
    return sum;
}

float compute_rmd_taxable_fraction(int32_t table) {
    float balances = sum_rmd_table_balances(table);
    if (balances <= 0.0f) return 0.0f;
    float fraction = 1.0f - get_rmd_basis(table) / balances;
    return fraction > 0.0f ? fraction : 0.0f;
}

void add_to_rmd_basis(int32_t table, float amount) {
    if (RmdTable* t = table_of(table)) t->run_basis += amount;
}

void subtract_from_rmd_basis(int32_t table, float amount) {
    if (RmdTable* t = table_of(table)) t->run_basis -= amount;
}

void settle_rmd_basis(int32_t event_index, std::FILE* file, WindowHandle window, char* line, int32_t code) {
    const RmdTable* t = table_of(g_rmd_table_in_use);
    if (!t) return;
    subtract_from_rmd_basis(g_rmd_table_in_use, g_rmd_basis_withdrawn);
    if (!g_detailed_lines || !line) return;
    float balances = sum_rmd_table_balances(g_rmd_table_in_use);
    float basis = get_rmd_basis(g_rmd_table_in_use);
    char funds[MONEY_TEXT_SIZE];
    char remaining[MONEY_TEXT_SIZE];
    char percent[32] = "0.00%";
    withdrawal_money_text(funds, sizeof funds, balances);
    withdrawal_money_text(remaining, sizeof remaining, basis);
    if (balances > 0.0f) format_line(percent, sizeof percent, "%-5.2f%%", basis / balances * 100.0f);
    char description[sizeof t->description + 1] = {};   // a stored text need not end within its field
    for (std::size_t i = 0; i < sizeof t->description && t->description[i]; ++i) description[i] = t->description[i];
    format_line(line, RESULT_LINE_SIZE, "      %s  Remaining funds = %s Remaining basis = %s Basis percentage = %s",
                  description, funds, remaining, percent);
    emit_result_line(code, file, window, RESULTS_LIST_CONTROL, line, event_index);
}
