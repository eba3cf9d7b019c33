// The yearly sums the engine steps add to and the plot-file row and the per-year records read.
#include "planner/engine/year_accumulators.h"

#include <cstddef>

float g_year_withdrawals = 0.0f;
float g_year_total_incoming = 0.0f;
float g_year_interest = 0.0f;
float g_year_tax_free_interest = 0.0f;
float g_year_retirement_interest = 0.0f;
float g_year_loans = 0.0f;
float g_year_deposits = 0.0f;
float g_year_taxable_income = 0.0f;
float g_year_non_taxable_income = 0.0f;
float g_year_interest_paid = 0.0f;
float g_year_cost_of_sale = 0.0f;
float g_year_property_sold = 0.0f;
float g_year_assets_sold = 0.0f;
float g_year_penalties = 0.0f;
float g_year_taxes_total = 0.0f;
float g_year_withheld_deposit_taxes = 0.0f;
float g_year_principal = 0.0f;
float g_year_loan_debt = 0.0f;
float g_year_asset_appreciation = 0.0f;
float g_year_property_appreciation = 0.0f;
float g_year_depreciation = 0.0f;
float g_year_equity_appreciation = 0.0f;
float g_year_itemized_taxes = 0.0f;
float g_year_itemized_non_taxable = 0.0f;
float g_year_itemized_taxable = 0.0f;
float g_year_loan_payoffs = 0.0f;
float g_ie_year_income = 0.0f;
float g_ie_year_taxable_income = 0.0f;
float g_ie_year_loan_income = 0.0f;
float g_ie_year_realized_gains = 0.0f;
float g_ie_year_asset_income = 0.0f;
float g_ie_year_expenses = 0.0f;
float g_ie_year_loan_payments = 0.0f;
float g_ie_year_fees = 0.0f;
float g_ie_year_penalties = 0.0f;
float g_ie_year_taxes = 0.0f;

float g_year_closing_costs = 0.0f;
float g_year_equity_paid = 0.0f;
float g_year_included_cg_tax = 0.0f;
float g_year_included_withdrawal_tax = 0.0f;
float g_year_withdrawal_taxes = 0.0f;
float g_year_property_taxes = 0.0f;
float g_year_unrealized_gain = 0.0f;
float g_year_realized_gain = 0.0f;
float g_year_deposit_taxes = 0.0f;
float g_year_other_appreciation = 0.0f;
float g_year_capital_gains_tax = 0.0f;

namespace {

float* const YEAR_TOTALS[] = {
    &g_year_withdrawals, &g_year_total_incoming, &g_year_interest, &g_year_tax_free_interest,
    &g_year_retirement_interest, &g_year_loans, &g_year_deposits, &g_year_taxable_income,
    &g_year_non_taxable_income, &g_year_interest_paid, &g_year_cost_of_sale, &g_year_property_sold,
    &g_year_assets_sold, &g_year_penalties, &g_year_taxes_total, &g_year_withheld_deposit_taxes,
    &g_year_principal, &g_year_loan_debt, &g_year_itemized_taxes, &g_year_itemized_non_taxable,
    &g_year_itemized_taxable, &g_year_loan_payoffs, &g_ie_year_income, &g_ie_year_taxable_income,
    &g_ie_year_loan_income, &g_ie_year_realized_gains, &g_ie_year_asset_income, &g_ie_year_expenses,
    &g_ie_year_loan_payments, &g_ie_year_fees, &g_ie_year_penalties, &g_ie_year_taxes,
};

float* const APPRECIATION_TOTALS[] = {
    &g_year_asset_appreciation, &g_year_property_appreciation, &g_year_depreciation, &g_year_equity_appreciation,
};

float* const RUN_START_TOTALS[] = {
    &g_year_closing_costs, &g_year_equity_paid, &g_year_included_cg_tax, &g_year_included_withdrawal_tax,
    &g_year_withdrawal_taxes, &g_year_property_taxes,
};

float* const YEAR_START_TOTALS[] = {
    &g_year_other_appreciation, &g_year_deposit_taxes, &g_year_withheld_deposit_taxes, &g_year_included_cg_tax,
    &g_year_capital_gains_tax,
};

template <std::size_t N>
void zero(float* const (&sums)[N]) {
    for (float* sum : sums) *sum = 0.0f;
}

}  // namespace

void reset_year_totals() {
    zero(YEAR_TOTALS);
    zero(APPRECIATION_TOTALS);
}

void clear_run_start_totals() {
    zero(YEAR_TOTALS);
    zero(RUN_START_TOTALS);
}

void clear_year_start_totals() { zero(YEAR_START_TOTALS); }
