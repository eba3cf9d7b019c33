// Worked totals per account type and balance-weighted rates of return.
#include "planner/model/account_totals.h"

#include "planner/model/run_state.h"
#include "tests/account_test_support.h"

#include <gtest/gtest.h>

namespace {

class AccountTotals : public ::testing::Test {
protected:
    void SetUp() override {
        g_random_account_rates = 0;
        g_random_group_rates = 0;
    }
    void TearDown() override {
        g_random_account_rates = 0;
        g_random_group_rates = 0;
    }
    // Puts a mortgage in the event table whose property is valued in the account with this id.
    static void add_mortgage(int slot, int equity_id, float appreciation) {
        g_events[slot].kind = EVENT_MORTGAGE;
        g_events[slot].equity_account = static_cast<int16_t>(equity_id);
        g_events[slot].appreciation_rate = appreciation;
        if (g_event_count <= slot) g_event_count = slot + 1;
    }
};

TEST_F(AccountTotals, SumsAndAveragesByType) {
    make_accounts({
        {"Brokerage", ACCOUNT_INVESTMENT_SAVINGS, 1000.0f, 5.0f},
        {"Index fund", ACCOUNT_INVESTMENT_SAVINGS, 3000.0f, 7.0f},
        {"401k", ACCOUNT_RETIREMENT_SAVINGS, 2000.0f, 6.0f},
        {"Car", ACCOUNT_ASSET, 500.0f, -10.0f},
    });
    g_accounts[0].balance = 1234.0f;  // left over from a run
    g_accounts[0].rate = 9.0f;
    g_scenario_settings.reserved_rate = 3.0f;
    sum_accounts_by_type();

    const ScenarioSettings& s = g_scenario_settings;
    EXPECT_FLOAT_EQ(+s.initial_investment_savings, 4000.0f);
    EXPECT_FLOAT_EQ(+s.investment_ror, 6.0f);
    EXPECT_FLOAT_EQ(+s.initial_retirement_savings, 2000.0f);
    EXPECT_FLOAT_EQ(+s.retirement_ror, 6.0f);
    EXPECT_FLOAT_EQ(+s.initial_assets, 500.0f);
    EXPECT_FLOAT_EQ(+s.average_asset_rate, -10.0f);
    EXPECT_EQ(+s.initial_tax_free_savings, 0.0f);
    EXPECT_EQ(+s.tax_free_ror, 0.0f);  // no account of the type
    EXPECT_EQ(+s.initial_equity, 0.0f);
    EXPECT_EQ(+s.average_equity_rate, 0.0f);
    EXPECT_EQ(+s.reserved_rate, 0.0f);
    EXPECT_EQ(+g_accounts[0].balance, 1000.0f);
    EXPECT_EQ(+g_accounts[0].rate, 5.0f);

    make_accounts({{"Roth", ACCOUNT_TAX_FREE_SAVINGS, 10.0f, 4.0f}});
    g_scenario_settings.investment_ror = 9.0f;
    sum_accounts_by_type();
    EXPECT_EQ(+g_scenario_settings.investment_ror, 0.0f);
    EXPECT_FLOAT_EQ(+g_scenario_settings.tax_free_ror, 4.0f);
}

TEST_F(AccountTotals, BalanceWeightedRates) {
    // 100 at 4 % and 300 at 8 %: (100 x 4 + 300 x 8) / 400 = 7 %.
    make_accounts({{"Small", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 4.0f}, {"Large", ACCOUNT_INVESTMENT_SAVINGS, 300.0f, 8.0f}});
    EXPECT_NEAR(compute_portfolio_rate(), 7.0f, 1e-4);
    EXPECT_NEAR(compute_type_rate(ACCOUNT_INVESTMENT_SAVINGS), 0.07f, 1e-6);
    EXPECT_EQ(compute_type_rate(ACCOUNT_RETIREMENT_SAVINGS), 0.0f);

    // Dividends add to the rate; with rate components on, the components replace the working rate.
    g_account_dividend_rate[g_accounts[0].slot] = 2.0f;  // Small: 6 %
    EXPECT_NEAR(compute_portfolio_rate(), (100 * 6.0f + 300 * 8.0f) / 400, 1e-4);
    int large = g_accounts[1].slot;
    g_account_rate_components_on[large] = 1;
    g_account_realized_rate[large] = 1.0f;
    g_account_unrealized_rate[large] = 2.5f;
    g_account_interest_rate[large] = 0.5f;  // Large: 4 %, whatever its own rate
    EXPECT_NEAR(compute_portfolio_rate(), (100 * 6.0f + 300 * 4.0f) / 400, 1e-4);

    // The working values weigh: a run that emptied an account leaves only the other.
    g_accounts[1].balance = 0.0f;
    EXPECT_NEAR(compute_portfolio_rate(), 6.0f, 1e-4);
    g_accounts[0].balance = 0.0f;
    EXPECT_EQ(compute_portfolio_rate(), 0.0f);
}

TEST_F(AccountTotals, EquityAndAssetAccounts) {
    make_accounts({{"House", ACCOUNT_EQUITY, 0.0f, 10.0f}, {"Brokerage", ACCOUNT_INVESTMENT_SAVINGS, 1000.0f, 5.0f}});
    g_scenario_options.include_equity = 1;
    g_scenario_options.include_assets = 1;
    EXPECT_NEAR(compute_portfolio_rate(), 5.0f, 1e-4);  // the Equity account weighs 0

    g_accounts[0].balance = 1000.0f;
    EXPECT_NEAR(compute_portfolio_rate(), 7.5f, 1e-4);  // its entered 10 %
    EXPECT_NEAR(compute_type_rate(ACCOUNT_EQUITY), 0.10f, 1e-6);
    add_mortgage(2, g_accounts[0].account_id, 3.0f);
    EXPECT_NEAR(compute_portfolio_rate(), 4.0f, 1e-4);  // the property's 3 % instead
    EXPECT_NEAR(compute_type_rate(ACCOUNT_EQUITY), 0.03f, 1e-6);

    // Excluded from the portfolio while the option is 0; by its working rate when the option is neither 0 nor 1.
    g_scenario_options.include_equity = 0;
    EXPECT_NEAR(compute_portfolio_rate(), 5.0f, 1e-4);
    g_scenario_options.include_equity = 2;
    g_accounts[0].rate = 2.0f;
    EXPECT_NEAR(compute_portfolio_rate(), 3.5f, 1e-4);

    g_accounts[0].account_type = ACCOUNT_ASSET;
    g_scenario_options.include_assets = 0;
    EXPECT_NEAR(compute_portfolio_rate(), 5.0f, 1e-4);
}

TEST_F(AccountTotals, OnlyMortgagesNameAnEquityAccount) {
    make_accounts({{"House", ACCOUNT_EQUITY, 1000.0f, 10.0f}, {"Brokerage", ACCOUNT_INVESTMENT_SAVINGS, 1000.0f, 5.0f}});
    g_accounts[0].account_id = 1;
    g_scenario_options.include_equity = 1;
    // A deposit entered monthly carries 1 in the same field; it is no mortgage of account 1.
    g_events[0].kind = EVENT_DEPOSIT;
    g_events[0].equity_account = 1;
    g_events[0].appreciation_rate = 0.0f;
    g_event_count = 1;
    EXPECT_NEAR(compute_portfolio_rate(), 7.5f, 1e-4);
    EXPECT_NEAR(compute_type_rate(ACCOUNT_EQUITY), 0.10f, 1e-6);
    add_mortgage(1, 1, 3.0f);
    EXPECT_NEAR(compute_portfolio_rate(), 4.0f, 1e-4);
}

TEST_F(AccountTotals, RandomRunUsesEachRowsDrawnRate) {
    make_accounts({{"Brokerage", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 5.0f}, {"House", ACCOUNT_EQUITY, 300.0f, 10.0f}});
    add_mortgage(0, g_accounts[1].account_id, 3.0f);
    g_scenario_options.include_equity = 1;
    g_account_year_rate[0] = 10.0f;
    g_account_year_rate[1] = 2.0f;
    g_random_account_rates = 1;
    EXPECT_NEAR(compute_portfolio_rate(), (100 * 10.0f + 300 * 2.0f) / 400, 1e-4);  // 4 %
    g_random_account_rates = 0;
    g_random_group_rates = 1;
    EXPECT_NEAR(compute_type_rate(ACCOUNT_EQUITY), 0.02f, 1e-6);
}

TEST_F(AccountTotals, PortfolioFieldTextUsesTheEnteredValues) {
    make_accounts({{"Small", ACCOUNT_INVESTMENT_SAVINGS, 100.0f, 4.0f}, {"Large", ACCOUNT_INVESTMENT_SAVINGS, 300.0f, 8.0f}});
    g_accounts[0].balance = 0.0f;  // a run's working values do not count here
    g_accounts[1].rate = 0.0f;
    char text[32] = "unchanged";
    EXPECT_EQ(format_portfolio_rate_text(text, sizeof text), 1);
    EXPECT_STREQ(text, "7.00%");

    make_accounts({{"Empty", ACCOUNT_INVESTMENT_SAVINGS, 0.0f, 4.0f}});
    copy_text(text, "5.00%");
    EXPECT_EQ(format_portfolio_rate_text(text, sizeof text), 0);
    EXPECT_STREQ(text, "5.00%");
}

}  // namespace
