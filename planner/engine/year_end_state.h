// The year end's own sums and stage flags, beside the yearly sums every engine step adds to.
#pragma once
#include <cstdint>

// Cleared by the year end when it starts (fees also just before they are charged).
extern float g_year_dividends;             // every dividend of the year
extern float g_year_taxable_dividends;     // paid by Asset, Equity and Investment Savings accounts
extern float g_year_retirement_dividends;  // paid by Retirement Savings accounts
extern float g_year_tax_free_dividends;    // paid by Tax Free Savings accounts
extern float g_year_savings_interest_tax;  // tax on Investment Savings interest
extern float g_year_dividend_taxes;
extern float g_year_account_fees;

// The amounts of the account row the year end has in hand.
extern float g_account_interest_now;
extern float g_unrealized_gain_now;
extern float g_realized_gain_now;
extern float g_dividend_now;

// 1 only while the year end runs its further tax passes (the cascade then leaves out the note lines of tax
// drawn from Retirement Savings accounts), and while it pays the year's capital gains tax (the capital gains
// a draw realises then raise g_additional_cg_tax_due).
extern int16_t g_in_additional_tax_pass;
extern int32_t g_in_capital_gains_stage;

// Passes the year end makes at most while paying taxes raises more tax, and the amount below which what is
// still due is dropped.
constexpr int ADDITIONAL_TAX_PASSES = 15;
constexpr float ADDITIONAL_TAX_FLOOR = 0.01f;
