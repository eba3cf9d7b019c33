// What every draw from an account books beside the balance: the alert, income tax, penalty, temp-file rows,
// drill-down lines and detail lines. Shared by the single-account draw, the cascade and the group draw.
#include "planner/engine/withdrawal_booking.h"

#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rmd_tables.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/withdrawal_rmd_basis.h"
#include "planner/engine/year_accumulators.h"
#include "common/helpers/line_format.h"
#include "common/helpers/money_text.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

void withdrawal_money_text(char* out, std::size_t size, float x) {
    money_text_of(out, size, x, 11);
}

const char* draw_event_name(int32_t event_index) {
    if (event_index < 0 || event_index >= EVENT_SLOT_COUNT) return "";
    return g_events[event_index].name;
}

void check_balance_alert(int row, float amount, int32_t event_index) {
    int slot = run_account_slot(row);
    if (slot < 0) return;
    const AccountRecord& account = g_accounts[row];
    if (g_account_alert_on[slot] != 1 || g_account_alert_state[slot] != 0) return;
    if (account.balance - amount > g_account_alert_level[slot]) return;
    char level[MONEY_TEXT_SIZE];
    money_text_of(level, sizeof level, g_account_alert_level[slot], 13);
    char line[RESULT_LINE_SIZE];
    format_line(line, sizeof line,
                  "          Alert #1 - The %s account has reached or exceeded its %s minimum level!", account.name,
                  level);
    emit_result_line(RUN_MODE_LIST, g_result_file, g_withdrawal_window, RESULTS_LIST_CONTROL, line, event_index);
    g_account_alert_state[slot] = 1;
    int whole = age_index(g_current_age);
    g_account_alert_age[slot] = static_cast<uint8_t>(whole >= 0 ? whole : 0);
    g_account_alert_raised = 1;
}

void book_retirement_income_tax(int row, float x, bool covers, IncomeTaxLabels labels) {
    int table = get_account_rmd_table(row);
    g_rmd_taxable_fraction = compute_rmd_taxable_fraction(table);
    g_rmd_table_basis = get_rmd_basis(table);
    g_rmd_table_in_use = table;
    float rate = g_current_tax_rate / 100.0f;
    bool annuity = labels != TAX_LABELS_NONE && table >= 1 && table <= RMD_TABLE_COUNT &&
                   g_rmd_tables[table - 1].annuity_taxation == 1;
    float tax = 0.0f;
    const char* label = "";
    if (annuity) {
        if (g_rmd_table_basis - x <= 0.0f) {
            g_rmd_basis_withdrawn = g_rmd_table_basis;
            tax = (x - g_rmd_table_basis) * rate;
        } else {
            g_rmd_basis_withdrawn = x;
        }
        label = covers ? "(Withdrawal-1)" : "(Withdrawal-4";
    } else if (g_rmd_table_basis <= 0.0f) {
        tax = x * rate;
        label = covers ? "(Withdrawal-3)" : "(Withdrawal-6";
    } else {
        tax = x * g_rmd_taxable_fraction * rate;
        g_rmd_basis_withdrawn += (1.0f - g_rmd_taxable_fraction) * x;
        label = covers ? "(Withdrawal-2)" : "(Withdrawal-5)";
    }
    if (labels == TAX_LABELS_CASCADE) label = "Withdrawal";
    if (labels == TAX_LABELS_RMD) label = "(RMD Withdrawal)";
    g_year_taxes_total += tax;
    g_year_withdrawal_taxes += tax;
    if (labels != TAX_LABELS_NONE) {
        add_drill_down_line(9, 5, tax, g_current_age, g_accounts[row].name, label, 0, 1);
    }
}

void book_retirement_tax_draw(float x) {
    if (!g_flag_retirement_tax_raised) {
        g_flag_retirement_tax_raised = 1;
        g_flag_retirement_tax_age = whole_age(g_current_age);
    }
    g_additional_tax_due += x * (g_current_tax_rate / 100.0f);
}

void book_early_withdrawal_penalty(int row, float x, const char* drill_text) {
    int slot = run_account_slot(row);
    if (slot < 0) return;
    if (!(g_current_age < g_account_penalty_age[slot]) || g_accounts[row].early_withdrawal_penalty == 0) return;
    float penalty = x * g_account_penalty_rate[slot] / 100.0f;
    g_year_penalties += penalty;
    if (drill_text) add_drill_down_line(9, 6, penalty, g_current_age, drill_text, " ", 0, 1);
}

void note_first_penalty_age(int row) {
    int slot = run_account_slot(row);
    if (slot < 0 || g_accounts[row].early_withdrawal_penalty != 1) return;
    if (g_account_first_penalty_age[slot] == 0) {
        g_account_first_penalty_age[slot] = static_cast<int16_t>(whole_age(g_current_age));
    }
}

void write_draw_rows(int row, float amount, bool precise) {
    if (g_quiet) return;
    const char* name = g_accounts[row].name;
    if (g_accfile) {
        write_account_row(g_accfile, g_payment_age, name, "3", g_payment_kind, amount, precise);
    }
    if (g_outfile) {
        char cell[32];
        format_year_or_age_cell(cell, sizeof cell, g_current_age, 5);
        write_cell_row(g_outfile, cell, name, amount);
    }
}

void offer_draw_drill_lines(int row, float amount, const char* text, const char* label, const char* id_text) {
    if (row + 1 == g_drill_column) add_drill_down_line(11, g_drill_column, amount, g_current_age, text, label, 0, 1);
    if (g_drill_category == 15 && g_accounts[row].account_id == g_drill_account_id) {
        add_drill_down_line(15, g_drill_column, amount, g_current_age, id_text, " ", 0, 1);
    }
}

void emit_draw_detail_line(int32_t destination, std::FILE* file, const char* text, int32_t event_index) {
    if (!g_detailed_lines) return;
    emit_result_line(destination, file, g_withdrawal_window, RESULTS_LIST_CONTROL, text, event_index);
}
