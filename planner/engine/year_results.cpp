// The year's results for the reports: the thirteen year values, the yearly category and Income/Expenses rows
// of bigfile.tmp with the Income/Expenses sums, and the flow fields of the year's record.
#include "planner/engine/group_comparison.h"
#include "planner/model/report_state.h"
#include "planner/engine/plot_file.h"
#include "planner/engine/run_ages.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/todays_dollars.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/graph_state.h"
#include "planner/model/display_state.h"
#include "common/helpers/number_text.h"
#include "planner/model/scenario_tables.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

constexpr int YEAR_VALUE_COUNT = 13;

struct YearValues {
    float v[YEAR_VALUE_COUNT];   // v[0] is year value 1
    float taxes;                 // T
    float other_outgoing;        // X
};

YearValues compute_year_values() {
    YearValues y{};
    y.other_outgoing = std::fabs(g_year_depreciation) + g_year_closing_costs + g_year_account_fees +
                       g_year_equity_paid + g_year_loan_debt;
    y.taxes = g_year_deposit_taxes + g_year_withdrawal_taxes + g_year_capital_gains_tax + g_year_savings_interest_tax +
              g_year_property_taxes + g_year_dividend_taxes + g_year_itemized_taxes;
    y.v[0] = g_year_total_incoming + g_year_other_appreciation;
    y.v[1] = g_year_deposits;
    y.v[2] = g_year_taxable_income;
    y.v[3] = g_year_non_taxable_income;
    y.v[4] = g_year_withdrawals + y.taxes + g_year_interest_paid + g_year_penalties + y.other_outgoing;
    y.v[5] = g_year_withdrawals;
    y.v[6] = y.taxes;
    y.v[7] = g_year_interest_paid;
    y.v[8] = g_year_penalties;
    y.v[9] = g_year_loans;
    y.v[10] = g_year_assets_sold + g_year_equity_appreciation + g_year_other_appreciation;
    y.v[11] = g_year_property_sold + g_year_asset_appreciation;
    y.v[12] = y.other_outgoing;
    return y;
}

void append_plot_values(const YearValues& y, float fraction) {
    if (!g_quiet) append_plot_year_values(y.v, YEAR_VALUE_COUNT, fraction);
    if (g_comparison_group >= 0) store_group_comparison(g_todays_dollars ? 1 : 2, fraction, y.other_outgoing);
}

// "%5.1f\t%s\t%d\t%13.2f\t%d\n" (age, label, code, amount, category), put together piece by piece straight into
// bigfile.tmp's text: these rows are most of it, and most of their amounts are zero.
void category_row(std::string_view label, int code, float amount, int category) {
    // A year's rows all begin with its age: its text is made once per age.
    static char age_text[NUMBER_TEXT_SIZE];
    static std::size_t age_length = 0;
    static uint32_t age_bits = 0;
    uint32_t bits;
    std::memcpy(&bits, &g_current_age, sizeof bits);
    if (age_length == 0 || bits != age_bits) {
        age_length = fixed_text(age_text, sizeof age_text, g_current_age, 1, 5);
        age_bits = bits;
    }
    // The age, the label, four tabs, two numbers of at most 11 characters, the amount and the end of the line.
    char* row = run_file_room(*g_bigfile, age_length + label.size() + 4 + 2 * 11 + NUMBER_TEXT_SIZE + 1);
    std::memcpy(row, age_text, age_length);
    char* end = row + age_length;
    *end++ = '\t';
    std::memcpy(end, label.data(), label.size());
    end += label.size();
    *end++ = '\t';
    end = std::to_chars(end, end + 11, code).ptr;
    *end++ = '\t';
    uint32_t amount_bits;
    std::memcpy(&amount_bits, &amount, sizeof amount_bits);
    if (amount_bits == 0) {
        std::memcpy(end, "         0.00", 13);   // a positive zero's "%13.2f"
        end += 13;
    } else {
        end = append_fixed(end, amount, 2, 13);
    }
    *end++ = '\t';
    end = std::to_chars(end, end + 11, category).ptr;
    *end++ = '\n';
    g_bigfile->length += static_cast<std::size_t>(end - row);
}

void write_category_rows(const YearValues& y) {
    if (g_quiet || !g_bigfile) return;
    category_row("Total Incoming", 2, y.v[0], 0);
    category_row("Total Outgoing", 6, y.v[4], 0);
    category_row("Principal", 2, g_year_principal, 5);
    category_row("Appreciation", 2, g_year_property_appreciation + g_year_other_appreciation, 5);
    category_row("Depreciation", 6, std::fabs(g_year_depreciation), 10);
    category_row("Account Fees", 6, g_year_account_fees, 4);
    category_row("Loans", 2, g_year_loans, 7);
    category_row("Loan Debt", 6, g_year_loan_debt, 14);
    category_row("Closing Costs", 6, g_year_closing_costs, 4);
    float taxes = y.taxes - g_year_property_taxes - g_year_capital_gains_tax;
    if (taxes > 1.0f) category_row("Taxes", 6, taxes, 3);
    category_row("Capital Gains Tax", 6, g_year_capital_gains_tax, 3);
    category_row("Interest Paid", 6, g_year_interest_paid, 9);
    category_row("Penalties", 6, g_year_penalties, 5);
    category_row("Principal", 6, g_year_principal, 11);
    category_row("Unrealized Gains", 2, g_year_unrealized_gain, 3);
    category_row("Realized Gains", 2, g_year_realized_gain, 3);
    category_row("Dividends", 2, g_year_taxable_dividends, 1);
    category_row("Retirement Dividends", 2, g_year_retirement_dividends, 1);
    category_row("Non-taxable Dividends", 2, g_year_tax_free_dividends, 1);
    category_row("Tax-free Interest", 2, g_year_tax_free_interest, 11);
    category_row("Retirement Interest", 2, g_year_retirement_interest, 11);
    category_row("Investment Interest", 2, g_year_interest, 12);
}

// One Income/Expenses row (unless quiet, and when shown) and its sum.
void income_expense_row(std::string_view label, int code, float amount, int category, float& sum, bool row_shown = true) {
    if (row_shown && !g_quiet && g_bigfile) category_row(label, code, amount, category);
    sum += amount;
}

void classify_income_and_expenses(const YearValues& y) {
    if (g_scenario_options.include_tax_free_retirement_income == 1) {
        income_expense_row("Dividends From Retirement Accounts", 102, g_year_retirement_dividends, 1,
                           g_ie_year_taxable_income);
        income_expense_row("Dividends From Tax-free Accounts", 102, g_year_tax_free_dividends, 1,
                           g_ie_year_taxable_income);
        income_expense_row("Interest From Retirement Accounts", 102, g_year_retirement_interest, 1,
                           g_ie_year_taxable_income);
        income_expense_row("Interest From Tax-free Accounts", 102, g_year_tax_free_interest, 1,
                           g_ie_year_taxable_income);
    }
    income_expense_row("Interest From Investment Accounts", 102,
                       g_year_taxable_income - g_year_realized_gain - g_year_taxable_dividends, 1,
                       g_ie_year_taxable_income);
    income_expense_row("Dividends From Investment Accounts", 102, g_year_taxable_dividends, 1,
                       g_ie_year_taxable_income);
    income_expense_row("Realized Gain", 102, g_year_realized_gain, 3, g_ie_year_realized_gains);
    float other_taxes = y.taxes - g_year_property_taxes - g_year_capital_gains_tax - g_year_dividend_taxes -
                        g_year_deposit_taxes - g_year_withdrawal_taxes - g_year_savings_interest_tax;
    income_expense_row("Taxes", 106, other_taxes, 4, g_ie_year_taxes, other_taxes > 1.0f);
    income_expense_row("Account Fees", 106, g_year_account_fees, 3, g_ie_year_fees);
    income_expense_row("Tax on Capital Gains", 106, g_year_capital_gains_tax, 4, g_ie_year_taxes);
    income_expense_row("Tax on Dividends", 106, g_year_dividend_taxes, 4, g_ie_year_taxes);
    income_expense_row("Tax on Savings Interest", 106, g_year_savings_interest_tax, 4, g_ie_year_taxes);
    income_expense_row("Tax on Withdrawals", 106, g_year_withdrawal_taxes, 4, g_ie_year_taxes);
    income_expense_row("Tax on Deposits", 106, g_year_deposit_taxes, 4, g_ie_year_taxes);
    income_expense_row("Penalties", 106, g_year_penalties, 3, g_ie_year_penalties);
}

void fill_year_record(const YearValues& y, float fraction) {
    if (!is_year_row(g_year_row)) return;
    auto shown = [fraction](float value) {
        return g_todays_dollars ? deflate_to_todays_dollars(value, g_current_age, fraction) : value;
    };
    YearSummaryRecord& r = g_year_summary[g_year_row];
    if (g_cash_flow_mode == 1) {
        r.deposits = g_ie_year_income;
        r.taxable_income = g_ie_year_taxable_income;
        r.non_taxable_income = g_ie_year_realized_gains;
        r.loans = g_ie_year_loan_income;
        r.asset_income = g_ie_year_asset_income;
        r.equity_income = 0.0f;
        r.total_incoming = r.deposits + r.taxable_income + r.non_taxable_income + r.loans + r.asset_income +
                           r.equity_income;
        r.withdrawals = g_ie_year_expenses;
        r.taxes = g_ie_year_fees + g_ie_year_penalties;
        r.interest_paid = g_ie_year_loan_payments;
        r.penalties = g_ie_year_taxes;
        r.other_outgoing = g_year_loan_payoffs;
        r.total_outgoing = g_ie_year_expenses + g_ie_year_loan_payments + g_year_loan_payoffs + g_ie_year_fees +
                           g_ie_year_penalties + g_ie_year_taxes;
    } else {
        r.total_incoming = y.v[0];
        r.deposits = g_year_deposits;
        r.taxable_income = g_year_taxable_income;
        r.non_taxable_income = g_year_non_taxable_income;
        r.total_outgoing = y.v[4];
        r.withdrawals = g_year_withdrawals;
        r.taxes = y.taxes;
        r.interest_paid = g_year_interest_paid;
        r.penalties = g_year_penalties;
        r.loans = g_year_loans;
        r.asset_income = y.v[10];
        r.equity_income = y.v[11];
        r.other_outgoing = y.other_outgoing;
    }
    float* flows[] = {&r.total_incoming, &r.deposits,  &r.taxable_income, &r.non_taxable_income, &r.total_outgoing,
                      &r.withdrawals,    &r.taxes,     &r.interest_paid,  &r.penalties,          &r.loans,
                      &r.asset_income,   &r.equity_income, &r.other_outgoing};
    for (float* flow : flows) *flow = shown(*flow);
}

}  // namespace

void write_year_results(float fraction, int32_t unused) {
    (void)unused;
    YearValues y = compute_year_values();
    float saved_taxes = g_year_taxes_total;
    g_year_taxes_total = y.taxes;
    if (g_plot_age_range_on) {
        bool in_range = g_current_age >= static_cast<float>(g_plot_age_from) &&
                        g_current_age <= static_cast<float>(g_plot_age_to);
        if (in_range) append_plot_values(y, fraction);
    } else if (g_current_age >= g_first_report_age) {
        append_plot_values(y, fraction);
        int whole = whole_age(g_current_age);
        if (whole >= whole_age(g_scenario_settings.start_age) && whole < whole_age(g_scenario_settings.end_age)) {
            write_category_rows(y);
            classify_income_and_expenses(y);
        }
        fill_year_record(y, fraction);
    }
    g_year_taxes_total = saved_taxes;
}
