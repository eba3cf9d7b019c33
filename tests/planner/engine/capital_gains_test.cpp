// Capital gains: the yearly split of an account's return, the pool of untaxed gains and the tax of withdrawals.
#include "planner/engine/capital_gains.h"

#include "planner/model/run_state.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end_state.h"
#include "planner/model/display_state.h"
#include "planner/host/main_window_state.h"
#include "planner/model/scenario_tables.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class CapitalGains : public ::testing::Test {
protected:
    void SetUp() override {
        start_run_test();
        g_current_age = 60.0f;
        g_current_capital_gains_rate = 20.0f;
        g_cash_flow_mode = 0;
        g_in_capital_gains_stage = 0;
        g_additional_cg_tax_due = 0.0f;
        g_investment_total = 0.0f;
        reset_year_totals();
        g_year_capital_gains_tax = g_year_unrealized_gain = g_year_realized_gain = 0.0f;
        row_ = add_test_account("Fund", ACCOUNT_INVESTMENT_SAVINGS, 10000.0f, 9.0f);
        slot_ = g_accounts[row_].slot;
        g_accounts[row_].balance = 10000.0f;
        g_account_rate_components_on[slot_] = 1;
        g_account_interest_rate[slot_] = 2.0f;
        g_account_unrealized_rate[slot_] = 3.0f;
        g_account_realized_rate[slot_] = 4.0f;
        g_account_run_basis[slot_] = 0.0f;
    }
    void TearDown() override {
        g_in_capital_gains_stage = 0;
        g_cash_flow_mode = 0;
    }
    int row_ = 0;
    int slot_ = 0;
};

// Withdrawals at a 20 % capital gains rate. Shares are in hundredths of a percent (10000 = 100 %).
TEST_F(CapitalGains, WithdrawalTaxByBothMethods) {
    struct Case {
        const char* what;
        int16_t gain_share, basis_share;
        float balance, pool, withdrawn, tax, pool_after;
    } cases[] = {
        // Proportional: the withdrawal carries the pool's share of the balance.
        {"proportional", 0, 0, 10000.0f, 4000.0f, 1000.0f, 80.0f, 3600.0f},
        {"proportional, shares under 99.9 %", 5000, 4980, 10000.0f, 4000.0f, 1000.0f, 80.0f, 3600.0f},
        {"proportional, balance of 1.00", 0, 0, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f},
        {"proportional, pool above the balance", 0, 0, 1000.0f, 3000.0f, 500.0f, 100.0f, 2500.0f},
        {"proportional, pool below 0", 0, 0, 1000.0f, -200.0f, 500.0f, 0.0f, 0.0f},
        // Shares: the gain share is gain until the pool is used up.
        {"gain share", 10000, 0, 10000.0f, 4000.0f, 1000.0f, 200.0f, 3000.0f},
        {"gain share, pool short", 10000, 0, 10000.0f, 500.0f, 1000.0f, 100.0f, 0.0f},
        {"gain share, pool empty", 10000, 0, 10000.0f, 0.0f, 1000.0f, 0.0f, 0.0f},
        // The basis share is tax-free while it fits in the balance less the pool.
        {"basis share within the basis", 0, 10000, 10000.0f, 4000.0f, 5000.0f, 0.0f, 4000.0f},
        {"basis share beyond the basis", 0, 10000, 10000.0f, 4000.0f, 8000.0f, 400.0f, 2000.0f},
        {"half and half", 5000, 5000, 10000.0f, 4000.0f, 8000.0f, 800.0f, 0.0f},
        // Both shares at 100 %: the taxed part stops at the amount withdrawn.
        {"both shares whole", 10000, 10000, 10000.0f, 9000.0f, 2000.0f, 400.0f, 7000.0f},
    };
    for (const Case& c : cases) {
        g_account_gain_tax_share[slot_] = c.gain_share;
        g_account_basis_tax_share[slot_] = c.basis_share;
        g_accounts[row_].balance = c.balance;
        g_account_run_basis[slot_] = c.pool;
        g_year_capital_gains_tax = 0.0f;
        apply_capital_gains_tax(row_, c.withdrawn);
        EXPECT_NEAR(g_year_capital_gains_tax, c.tax, 0.01f) << c.what;
        EXPECT_NEAR(g_account_run_basis[slot_], c.pool_after, 0.01f) << c.what;
        EXPECT_EQ(+g_accounts[row_].balance, c.balance) << c.what << ": the caller takes the money";
    }
}

TEST_F(CapitalGains, NoComponentsNoTax) {
    g_account_rate_components_on[slot_] = 0;
    g_account_run_basis[slot_] = 4000.0f;
    apply_capital_gains_tax(row_, 1000.0f);
    EXPECT_EQ(g_year_capital_gains_tax, 0.0f);
    EXPECT_EQ(g_account_run_basis[slot_], 4000.0f);
}

TEST_F(CapitalGains, TaxRaisedWhilePayingCapitalGainsTaxIsOwedAgain) {
    g_account_run_basis[slot_] = 4000.0f;
    g_in_capital_gains_stage = 1;
    g_additional_cg_tax_due = 5.0f;
    apply_capital_gains_tax(row_, 1000.0f);
    EXPECT_NEAR(g_additional_cg_tax_due, 85.0f, 0.01f);
    g_in_capital_gains_stage = 0;
    apply_capital_gains_tax(row_, 1000.0f);
    EXPECT_NEAR(g_additional_cg_tax_due, 85.0f, 0.01f);
}

// 10,000 at 2 % interest, 3 % unrealized and 4 % realized gain in a half first year.
TEST_F(CapitalGains, YearlySplitBooksGainsAndPool) {
    g_account_run_basis[slot_] = 1000.0f;
    float interest = -1.0f;
    split_account_return(row_, 0.5f, &interest);
    EXPECT_FLOAT_EQ(interest, 200.0f);   // the caller applies the fraction
    EXPECT_FLOAT_EQ(g_unrealized_gain_now, 150.0f);
    EXPECT_FLOAT_EQ(g_realized_gain_now, 200.0f);
    EXPECT_FLOAT_EQ(g_account_run_basis[slot_], 1150.0f);
    EXPECT_FLOAT_EQ(g_year_unrealized_gain, 150.0f);
    EXPECT_FLOAT_EQ(g_year_non_taxable_income, 150.0f);
    EXPECT_FLOAT_EQ(g_year_realized_gain, 200.0f);
    EXPECT_FLOAT_EQ(g_year_taxable_income, 200.0f);
    EXPECT_FLOAT_EQ(g_year_total_incoming, 350.0f);
    EXPECT_FLOAT_EQ(g_investment_total, 350.0f);
    EXPECT_FLOAT_EQ(g_year_capital_gains_tax, 40.0f);
    EXPECT_EQ(g_payment_kind, 12);
    EXPECT_EQ(g_payment_age, 60.0f);
    EXPECT_FLOAT_EQ(g_accounts[row_].balance, 10000.0f);   // the year end adds the gains
}

// With the Income/Expenses wording the unrealized gain is no non-taxable income; the random split counts it.
TEST_F(CapitalGains, IncomeWordingLeavesUnrealizedGainOutOfIncome) {
    g_cash_flow_mode = 1;
    float interest = 0.0f;
    split_account_return(row_, 1.0f, &interest);
    EXPECT_EQ(g_year_non_taxable_income, 0.0f);
    EXPECT_FLOAT_EQ(g_year_unrealized_gain, 300.0f);
    split_account_return_random(row_, 9.0f, &interest, 1.0f);
    EXPECT_FLOAT_EQ(g_year_non_taxable_income, 300.0f);
}

// A drawn 9 % spread in proportion 2 : 3 : 4 over interest, unrealized and realized gain.
TEST_F(CapitalGains, RandomSplitInProportionToComponents) {
    struct Case {
        float interest_rate, unrealized_rate, realized_rate, drawn;
        float interest, unrealized, realized, tax;
    } cases[] = {
        {2.0f, 3.0f, 4.0f, 9.0f, 200.0f, 300.0f, 400.0f, 80.0f},
        {2.0f, 3.0f, 4.0f, -4.5f, -100.0f, -150.0f, -200.0f, 0.0f},
        {0.0f, 0.0f, 0.0f, 9.0f, 0.0f, 0.0f, 0.0f, 0.0f},   // no components: the account earns nothing
    };
    for (const Case& c : cases) {
        g_account_interest_rate[slot_] = c.interest_rate;
        g_account_unrealized_rate[slot_] = c.unrealized_rate;
        g_account_realized_rate[slot_] = c.realized_rate;
        g_account_run_basis[slot_] = 1000.0f;
        g_year_capital_gains_tax = 0.0f;
        float interest = -1.0f;
        split_account_return_random(row_, c.drawn, &interest, 1.0f);
        EXPECT_FLOAT_EQ(interest, c.interest) << c.drawn;
        EXPECT_FLOAT_EQ(g_unrealized_gain_now, c.unrealized) << c.drawn;
        EXPECT_FLOAT_EQ(g_realized_gain_now, c.realized) << c.drawn;
        EXPECT_FLOAT_EQ(g_account_run_basis[slot_], 1000.0f + c.unrealized) << c.drawn;
        EXPECT_FLOAT_EQ(g_year_capital_gains_tax, c.tax) << c.drawn;
    }
}

TEST_F(CapitalGains, SplitWritesTheGainRows) {
    RunFile infile, accfile;
    g_infile = start_run_file(infile, "infile.tmp");
    g_accfile = start_run_file(accfile, "accfile.tmp");
    float interest = 0.0f;
    split_account_return(row_, 1.0f, &interest);
    EXPECT_EQ(run_file_text(accfile), " 60.0\tFund\t2\t9\t300.000000\tmark-1\n 60.0\tFund\t2\t8\t400.000000\n");
    EXPECT_EQ(run_file_text(infile), " 60.0\tFund\t       300.00\n 60.0\tFund\t       400.00\n");
    // The random split and quiet runs write none.
    g_infile = start_run_file(infile, "infile.tmp");
    g_accfile = start_run_file(accfile, "accfile.tmp");
    split_account_return_random(row_, 9.0f, &interest, 1.0f);
    g_quiet = 1;
    split_account_return(row_, 1.0f, &interest);
    g_quiet = 0;
    EXPECT_EQ(run_file_text(accfile), "");
    EXPECT_EQ(run_file_text(infile), "");
    g_infile = g_accfile = nullptr;
}

}  // namespace
