// Totals and average entered rates per account type, and balance-weighted rates of return.
#include "planner/model/account_totals.h"

#include "planner/model/run_state.h"
#include "planner/model/field_text.h"
#include "planner/model/scenario_tables.h"

#include <cstdio>
#include <cstring>

namespace {

int rows_in_use() {
    if (g_account_count < 0) return 0;
    return g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count;
}

bool valid_slot(int slot) { return slot >= 0 && slot < ACCOUNT_COUNT_MAX; }

// The appreciation rate of the first mortgage that values this Equity account, or false. Only a mortgage's
// equity_account names an account: in deposits, transfers and withdrawals the same field is the monthly flag.
bool find_equity_appreciation(const AccountRecord& account, float& rate) {
    int count = g_event_count;
    if (count > EVENT_SLOT_COUNT) count = EVENT_SLOT_COUNT;
    for (int i = 0; i < count; ++i) {
        const EventRecord& e = g_events[i];
        if (e.kind == EVENT_MORTGAGE && e.equity_account >= 0 && e.equity_account == account.account_id) {
            rate = e.appreciation_rate;
            return true;
        }
    }
    return false;
}

// One row's contribution with weight w; r is the working or entered rate the caller uses.
float weighted_account_rate(int row, float w, float r, bool equity_by_property) {
    if (g_random_group_rates || g_random_account_rates) return g_account_year_rate[row] * 0.01f * w;
    const AccountRecord& account = g_accounts[row];
    int slot = account.slot;
    float dividend = valid_slot(slot) ? g_account_dividend_rate[slot] : 0.0f;
    if (account.account_type == ACCOUNT_INVESTMENT_SAVINGS) {
        if (valid_slot(slot) && g_account_rate_components_on[slot] == 1)
            return (dividend + g_account_realized_rate[slot] + g_account_unrealized_rate[slot] +
                    g_account_interest_rate[slot]) *
                   0.01f * w;
        return (r + dividend) * 0.01f * w;
    }
    if (account.account_type == ACCOUNT_EQUITY && equity_by_property) {
        float appreciation = 0.0f;
        if (find_equity_appreciation(account, appreciation)) return appreciation * 0.01f * w;
        return account.initial_rate * 0.01f * w;
    }
    return (r + dividend) * 0.01f * w;
}

bool included_in_portfolio(const AccountRecord& account) {
    if (account.account_type == ACCOUNT_EQUITY && g_scenario_options.include_equity == 0) return false;
    if (account.account_type == ACCOUNT_ASSET && g_scenario_options.include_assets == 0) return false;
    return true;
}

// The portfolio rate in percent over working (entered = false) or entered values; false when the weights'
// base does not sum above 0.
bool portfolio_rate(bool entered, float& result) {
    int count = rows_in_use();
    float base = 0.0f;
    for (int row = 0; row < count; ++row)
        if (included_in_portfolio(g_accounts[row]))
            base += entered ? g_accounts[row].initial_amount : g_accounts[row].balance;
    if (base <= 0.0f) return false;
    bool equity_by_property = g_scenario_options.include_equity == 1;
    float sum = 0.0f;
    for (int row = 0; row < count; ++row) {
        const AccountRecord& account = g_accounts[row];
        if (!included_in_portfolio(account)) continue;
        float weight = (entered ? account.initial_amount : account.balance) / base;
        float r = entered ? account.initial_rate : account.rate;
        sum += weighted_account_rate(row, weight, r, equity_by_property);
    }
    result = sum * 100.0f;
    return true;
}

}  // namespace

void sum_accounts_by_type() {
    float amount[ACCOUNT_TYPE_COUNT] = {};
    float rate_sum[ACCOUNT_TYPE_COUNT] = {};
    int count_of[ACCOUNT_TYPE_COUNT] = {};
    ScenarioSettings& s = g_scenario_settings;
    std::memset(s.reserved_0, 0, sizeof s.reserved_0);

    int count = rows_in_use();
    for (int row = 0; row < count; ++row) {
        AccountRecord& account = g_accounts[row];
        account.balance = account.initial_amount;
        account.rate = account.initial_rate;
        int type = account.account_type;
        if (type < 0 || type >= ACCOUNT_TYPE_COUNT) continue;
        amount[type] += account.initial_amount;
        rate_sum[type] += account.initial_rate;
        ++count_of[type];
    }
    auto average = [&](int type) { return count_of[type] > 0 ? rate_sum[type] / count_of[type] : 0.0f; };

    s.initial_investment_savings = amount[ACCOUNT_INVESTMENT_SAVINGS];
    s.initial_tax_free_savings = amount[ACCOUNT_TAX_FREE_SAVINGS];
    s.initial_retirement_savings = amount[ACCOUNT_RETIREMENT_SAVINGS];
    s.initial_assets = amount[ACCOUNT_ASSET];
    s.initial_equity = amount[ACCOUNT_EQUITY];
    s.investment_ror = average(ACCOUNT_INVESTMENT_SAVINGS);
    s.tax_free_ror = average(ACCOUNT_TAX_FREE_SAVINGS);
    s.retirement_ror = average(ACCOUNT_RETIREMENT_SAVINGS);
    s.average_asset_rate = average(ACCOUNT_ASSET);
    s.average_equity_rate = average(ACCOUNT_EQUITY);
    s.reserved_rate = 0.0f;
}

float compute_portfolio_rate() {
    float result = 0.0f;
    return portfolio_rate(false, result) ? result : 0.0f;
}

float compute_type_rate(int type) {
    int count = rows_in_use();
    float base = 0.0f;
    for (int row = 0; row < count; ++row)
        if (g_accounts[row].account_type == type) base += g_accounts[row].balance;
    if (base <= 0.0f) return 0.0f;
    float sum = 0.0f;
    for (int row = 0; row < count; ++row) {
        const AccountRecord& account = g_accounts[row];
        if (account.account_type != type) continue;
        sum += weighted_account_rate(row, account.balance / base, account.rate, true);
    }
    return sum;
}

int format_portfolio_rate_text(char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    float result = 0.0f;
    if (!portfolio_rate(true, result)) return 0;
    char number[64];
    std::snprintf(number, sizeof number, "%-13.2f", result);
    trim_field_text(number);
    std::snprintf(out, size, "%s%%", number);
    return 1;
}
