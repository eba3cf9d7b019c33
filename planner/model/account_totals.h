// Totals and average entered rates per account type, and balance-weighted rates of return.
#pragma once
#include <cstddef>

// Resets every account's working balance and rate to the entered ones and stores in ScenarioSettings the sum
// of the entered amounts and the average entered rate of each account type (0 for a type without accounts);
// reserved_0 and reserved_rate become 0.
void sum_accounts_by_type();

// Rate of return % of the portfolio weighted by the working balances: Equity accounts count only while
// ScenarioOptions.include_equity is not 0, Asset accounts only while include_assets is not 0. 0 when the
// included balances do not sum above 0.
float compute_portfolio_rate();

// Rate of return of one account type as a fraction (0.07 for 7 %), weighted by the working balances; 0 when
// they do not sum above 0.
float compute_type_rate(int type);

// The portfolio rate over the entered amounts and rates as the Accounts pane's "Portfolio ROR:" field shows it
// ("7.00%"). Returns 1 with the text in out, or 0 when the included entered amounts do not sum above 0 (the
// field then keeps its text).
int format_portfolio_rate_text(char* out, std::size_t size);
