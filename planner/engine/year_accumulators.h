// The yearly sums the engine steps add to and the plot-file row and the per-year records read.
#pragma once

// Zeroed by reset_year_totals at the start of every year and once after the end-age row.
extern float g_year_withdrawals;
extern float g_year_total_incoming;
extern float g_year_interest;             // interest of Investment Savings accounts
extern float g_year_tax_free_interest;
extern float g_year_retirement_interest;
extern float g_year_loans;
extern float g_year_deposits;
extern float g_year_taxable_income;
extern float g_year_non_taxable_income;
extern float g_year_interest_paid;
extern float g_year_cost_of_sale;
extern float g_year_property_sold;
extern float g_year_assets_sold;
extern float g_year_penalties;
extern float g_year_taxes_total;
extern float g_year_withheld_deposit_taxes;
extern float g_year_principal;
extern float g_year_loan_debt;
extern float g_year_asset_appreciation;
extern float g_year_property_appreciation;
extern float g_year_depreciation;         // a negative sum
extern float g_year_equity_appreciation;
extern float g_year_itemized_taxes;
extern float g_year_itemized_non_taxable;
extern float g_year_itemized_taxable;
extern float g_year_loan_payoffs;
// The Income/Expenses view's sums.
extern float g_ie_year_income;
extern float g_ie_year_taxable_income;
extern float g_ie_year_loan_income;
extern float g_ie_year_realized_gains;
extern float g_ie_year_asset_income;
extern float g_ie_year_expenses;
extern float g_ie_year_loan_payments;
extern float g_ie_year_fees;
extern float g_ie_year_penalties;
extern float g_ie_year_taxes;

// Zeroed by the run set-up, and some of them by the driver at the start of every year.
extern float g_year_closing_costs;
extern float g_year_equity_paid;
extern float g_year_included_cg_tax;
extern float g_year_included_withdrawal_tax;
extern float g_year_withdrawal_taxes;
extern float g_year_property_taxes;
extern float g_year_unrealized_gain;
extern float g_year_realized_gain;
extern float g_year_deposit_taxes;
extern float g_year_other_appreciation;
extern float g_year_capital_gains_tax;

// Zeroes every sum of the first list.
void reset_year_totals();
// What the run set-up zeroes: the first list but the four appreciation and depreciation sums, and the
// closing-cost, equity, included-tax, withdrawal-tax and property-tax sums.
void clear_run_start_totals();
// What the driver zeroes at the start of every year: other appreciation, deposit taxes, withheld deposit taxes,
// included capital gains tax and capital gains tax.
void clear_year_start_totals();
