// A deposit event's year: its amount, the tax on it (withheld or paid at the year end), and the credit.
#include "planner/model/account_lookup.h"
#include "planner/engine/event_processing_steps.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/rmd_tables.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_booking.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/withdrawal_rmd_basis.h"
#include "planner/engine/year_accumulators.h"
#include "common/helpers/line_format.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>

void process_deposit(const EventYearCall& call) {
    EventRecord& e = g_events[call.index];
    convert_event_to_todays_dollars(e);
    bool one_time = e.one_time != 0;
    if (one_time) {
        if (whole_age(e.start_age) >= whole_age(g_current_age)) e.run_state = 2;
    } else if (g_current_age >= e.end_age) {
        e.run_state = 2;
    }
    if (g_current_age > e.end_age && !(one_time && is_start_year(e))) return;

    float a = e.working_amount;
    grow_event_amount(e);
    if (!one_time) a *= call.fraction;

    float tax = 0.0f;
    float withheld = 0.0f;
    if (e.from_account != 0) {
        float taxable_percent = e.monthly_payment;
        if (taxable_percent < 1.0f || taxable_percent > 100.0f) {
            e.monthly_payment = 100.0f;
            taxable_percent = 100.0f;
        }
        tax = g_current_tax_rate * 0.01f * (a * taxable_percent * 0.01f);
        g_year_deposit_taxes += tax;
        if (g_event_extensions[call.index].withhold_taxes == 1) {
            withheld = tax;
            g_year_withheld_deposit_taxes += tax;
            g_taxes_withheld = 1;
        }
        add_drill_down_line(9, 5, withheld, g_current_age, e.name, "(Deposit Tax)", 0, 1);
        g_year_taxes_total += withheld;
    }
    g_year_total_incoming += a;
    g_year_deposits += a;
    add_drill_down_line(8, 2, a, g_current_age, e.name, "(Deposit)", 0, 1);

    int row = e.account >= 0 ? find_account_by_id(e.account) : -1;
    bool equity = row >= 0 && g_accounts[row].account_type == ACCOUNT_EQUITY;
    const char* account_name = row >= 0 ? g_accounts[row].name : "";
    float credited = a - withheld;
    bool rows = !g_quiet && g_bigfile;
    if (rows && whole_age(g_current_age) >= whole_age(g_scenario_settings.start_age)) {
        write_event_row(g_bigfile, g_current_age, {withheld > 0.0f ? "**" : "", e.name}, 2, a, 1);
    }
    if (g_current_age >= g_first_report_age) {
        if (rows) {
            write_event_row(g_bigfile, g_current_age, {"", e.name}, 102, a, equity ? 999 : 0);
        }
        if (!equity) g_ie_year_income += a;
        if (row >= 0) {
            if (!g_quiet && g_accfile) {
                write_account_row(g_accfile, g_current_age, account_name, "2", 1, credited);
            }
            if (g_drill_category == 13 && g_accounts[row].account_id == g_drill_account_id) {
                add_drill_down_line(13, g_drill_column, credited, g_current_age, e.name, "(Deposit)", 0, 1);
            }
            g_accounts[row].balance += credited;
            add_to_category_total(e.account, credited);
        }
    }

    char amount_text[2 * MONEY_TEXT_SIZE + 16];
    event_amount_text(amount_text, sizeof amount_text, a, e.equity_account == 1);
    if (e.from_account == 1) {
        char tax_text[MONEY_TEXT_SIZE];
        event_money_text(tax_text, sizeof tax_text, tax);
        format_line(call.line, RESULT_LINE_SIZE,
                      withheld > 0.0f ? "  %s - Deposit %s to %s.  %s tax was withheld from this deposit."
                                      : "  %s - Deposit %s to %s.  The tax on this deposit is %s.",
                      e.name, amount_text, account_name, tax_text);
    } else {
        join_line(call.line, RESULT_LINE_SIZE, {"  ", e.name, " - Deposit ", amount_text, " to ", account_name});
    }
    if (row >= 0 && row + 1 == g_drill_column) {
        add_drill_down_line(12, g_drill_column, credited, g_current_age, e.name, " ", 0, 1);
    }
    if (!g_quiet && g_infile) {
        char cell[32];
        year_or_age_cell(cell, sizeof cell);
        write_cell_row(g_infile, cell, account_name, credited);
    }
    emit_event_line(call, call.line);

    if (e.term_years == 1) {
        int table = row >= 0 ? get_account_rmd_table(row) : 0;
        format_line(call.line, RESULT_LINE_SIZE,
                      "    This deposit is a non-deductible contribution to the retirement account(s) associated by "
                      "RMD table %d",
                      table);
        emit_event_line(call, call.line);
        add_to_rmd_basis(table, a);
    }
}
