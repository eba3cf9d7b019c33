// Capital gains of Investment Savings accounts with rate components: the yearly split of a return into
// interest, realized and unrealized gain, the pool of untaxed gains, and the tax of a withdrawal.
#pragma once

// amount x rate x 0.01 (rate in percent). row is not used.
float compute_percent_of(int row, float amount, float rate);

// The entered rates of account row split over its working balance: *interest (before the year fraction; the
// caller applies it), and the unrealized and realized gains of the year (after fraction), which it books: the
// unrealized gain into the pool of untaxed gains, the realized gain as taxable income with its capital gains
// tax. The two gains are left in g_unrealized_gain_now and g_realized_gain_now for the caller to add to the
// balance. Writes the drill-down lines and, unless quiet, the infile and accfile rows.
void split_account_return(int row, float fraction, float* interest);

// The same split of a drawn rate (percent, already less the dividend rate), in proportion to the account's
// three component rates; nothing when their sum is not above 0. Writes no temp-file rows and no gain
// drill-down lines.
void split_account_return_random(int row, float rate, float* interest, float fraction);

// Books the capital gains tax of withdrawing amount from account row (before the caller takes it from the
// balance) and takes the gains out of the pool; nothing for an account without rate components. With a gain
// share and basis share below 99.9 % together the pool's share of the withdrawal is taxed (proportional
// method), else the shares say which part of the withdrawal is gain (share method). The taxed part is never
// more than the amount withdrawn. While the year end pays its capital gains tax the tax raised here is also
// owed again in g_additional_cg_tax_due. The tax is added to g_year_capital_gains_tax.
void apply_capital_gains_tax(int row, float amount);
