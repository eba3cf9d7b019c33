// The year's rates of return, its Detailed Results row, and the end-of-year account summary.
#include "planner/model/account_totals.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_setup.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/todays_dollars.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end.h"
#include "planner/engine/year_end_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "common/helpers/line_format.h"
#include "common/helpers/number_text.h"
#include "planner/model/scenario_tables.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

float shown_at(float value, float age, float fraction) {
    return g_todays_dollars ? deflate_to_todays_dollars(value, age, fraction) : value;
}

// The line is label and the rate's field with a '%'.
void emit_rate_line(const YearEndCall& call, const char* label, float rate) {
    if (!result_line_wanted(call.mode, g_result_file, false)) return;   // no rate line holds ten blanks
    char text[NUMBER_TEXT_SIZE + 2];
    std::size_t rest = rate_percent_text(text, rate, 2, 9, 32);
    char line[RESULT_LINE_SIZE];
    std::size_t head = std::strlen(label);
    std::memcpy(line, label, head);
    std::memcpy(line + head, text, rest + 1);
    emit_year_end_line(call, line);
}

}  // namespace

void write_rates_of_return(const YearEndCall& call) {
    struct TypeRate {
        int type;
        const char* label;
        bool printed;
    };
    const TypeRate types[] = {
        {ACCOUNT_INVESTMENT_SAVINGS, "   Investment Savings Rate of Return = ", true},
        {ACCOUNT_TAX_FREE_SAVINGS, "   Tax Free Savings Rate of Return = ", true},
        {ACCOUNT_RETIREMENT_SAVINGS, "   Retirement Savings Rate of Return = ", true},
        {ACCOUNT_EQUITY, "   Equity Rate of Return = ", g_scenario_options.include_equity == 1},
        {ACCOUNT_ASSET, "   Asset Rate of Return = ", g_scenario_options.include_assets == 1},
    };
    float portfolio = compute_portfolio_rate();
    emit_rate_line(call, "Portfolio Rate of Return = ", portfolio);
    float rates[5] = {};
    for (int i = 0; i < 5; ++i) {
        if (!types[i].printed) continue;
        rates[i] = compute_type_rate(types[i].type) * 100.0f;
        emit_rate_line(call, types[i].label, rates[i]);
    }
    if (!g_quiet && call.age >= call.first_report_age && g_rspage4) {
        char cell[32];
        format_year_or_age_cell(cell, sizeof cell, call.age, 0);
        run_file_puts(g_rspage4, cell);
        run_file_putc(g_rspage4, '\t');
        run_file_fixed(g_rspage4, portfolio, 2);
        for (int i = 0; i < 5; ++i) {
            if (!types[i].printed) continue;
            run_file_putc(g_rspage4, '\t');
            run_file_fixed(g_rspage4, rates[i], 2);
        }
        run_file_putc(g_rspage4, '\n');
    }
    g_in_summary_block = 0;
}

void write_detailed_results_row(const YearEndCall& call) {
    if (g_quiet || call.age < call.first_report_age || !g_rspage3) return;
    float outgoing = year_total_outgoing();
    const float cells[] = {
        g_year_total_incoming,
        g_year_deposits,
        g_year_realized_gain,
        g_year_taxable_dividends,
        g_year_interest,
        g_year_unrealized_gain,
        g_year_retirement_dividends + g_year_tax_free_dividends,
        g_year_tax_free_interest,
        g_year_retirement_interest,
        g_year_loans,
        g_year_assets_sold + g_year_property_sold,
        g_year_asset_appreciation + g_year_equity_appreciation,
        outgoing,
        g_year_withdrawals,
        g_year_interest_paid,
        g_year_deposit_taxes,
        g_year_withdrawal_taxes,
        g_year_savings_interest_tax,
        g_year_capital_gains_tax,
        g_year_dividend_taxes,
        g_year_property_taxes,
        g_year_penalties,
        g_year_closing_costs,
        g_year_equity_paid,
        g_year_account_fees,
        std::fabs(g_year_depreciation),
    };
    static_assert(sizeof cells / sizeof cells[0] == 26);
    char cell[32];
    format_year_or_age_cell(cell, sizeof cell, call.age, 5);
    run_file_puts(g_rspage3, cell);
    for (float value : cells) {
        run_file_putc(g_rspage3, '\t');
        run_file_fixed(g_rspage3, shown_at(value, call.age, call.fraction), 2);
    }
    if (g_account_summary) {
        for (int row = 0; row < run_account_count(); ++row) {
            run_file_putc(g_rspage3, '\t');
            run_file_fixed(g_rspage3, shown_at(g_accounts[row].balance, call.age + 1.0f, call.fraction), 2, -13);
        }
    }
}

void write_account_summary(const YearEndCall& call) {
    if (!g_account_summary) return;
    g_in_account_summary_block = 1;
    emit_year_end_line(call, "End Of Year Account Summary:");
    float factor = 1.0f;
    if (g_todays_dollars) {
        int previous = whole_age(call.age) - 1;
        float p = previous >= 0 && previous <= MAX_AGE ? g_inflation_by_age[previous] : 0.0f;
        if (previous == whole_age(g_scenario_settings.start_age)) p *= call.fraction;
        factor = 1.0f - std::fabs(p) * 0.01f;
    }
    for (int row = 0; row < run_account_count(); ++row) {
        const AccountRecord& account = g_accounts[row];
        int slot = run_account_slot(row);
        char balance[64];
        year_end_money_text(balance, sizeof balance, account.balance * factor);
        char line[RESULT_LINE_SIZE];
        if (slot >= 0 && g_account_rate_components_on[slot] == 1) {
            float basis = account.balance - g_account_run_basis[slot];
            char basis_text[64];
            year_end_money_text(basis_text, sizeof basis_text, basis > 0.0f ? basis : 0.0f);
            format_line(line, sizeof line, "  %s = %-20s Basis = %s.", account.name, balance, basis_text);
        } else {
            format_line(line, sizeof line, "  %s = %-20s", account.name, balance);
        }
        emit_year_end_line(call, line);
    }
    g_in_account_summary_block = 0;
}
