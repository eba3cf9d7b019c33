// The end of a year: growth by account type, dividends, fees, taxes with their further passes, penalties, the
// summary lines, the summary-page rows and the year's results.
#include "planner/engine/plot_file.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_steps.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/graph_state.h"
#include "planner/model/command_line_switches.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/report_ids.h"
#include "planner/host/main_window_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/result_sink_log.h"
#include "tests/account_test_support.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int INV = ACCOUNT_INVESTMENT_SAVINGS;
constexpr int TFS = ACCOUNT_TAX_FREE_SAVINGS;
constexpr int RET = ACCOUNT_RETIREMENT_SAVINGS;

// The whole text written to a temporary file.
std::string text_of(const RunFile* file) { return run_file_text(*file); }

// The run files a test hands the year end: each in memory until the test clears it.
RunFile g_test_pages[5];

class YearEndTest : public ::testing::Test {
protected:
    // Accounts in rows 0.. with ids 100.., slots 10..; scenario 60 to 65, year 60, tax 20 %, no events.
    void use_accounts(const std::vector<TestAccount>& accounts) {
        start_engine_year(accounts, 60.0f, 20.0f, 3);
        g_accounts_tail = AccountsTail{};
        g_scenario_settings.end_age = 65.0f;
        g_current_dividend_tax_rate = 20.0f;
        g_current_inflation = 0.0f;
        g_random_account_rates = g_random_group_rates = 0;
        g_yearly_summary = g_detailed_lines = g_account_summary = 0;
        g_random_summary = 1;
        g_show_years = 0;
        g_todays_dollars = 0;
        g_year_row = -1;
        g_plot_age_range_on = 0;
        g_cash_flow_mode = 0;
        g_event_count = 0;
        g_additional_tax_due = g_additional_cg_tax_due = 0.0f;
        clear_year_start_totals();
        for (float& total : g_gain_tax_totals) total = 0.0f;
        g_debt_total = 0.0f;
    }
    void end_year(float fraction = 1.0f) { process_year_end(nullptr, RUN_MODE_LIST, fraction, g_current_age, 60.0f); }
    void TearDown() override {
        g_quiet = 0;
        g_random_summary = 1;
    }
    static float balance(int row) { return g_accounts[row].balance; }
};

TEST_F(YearEndTest, EachAccountTypeGrowsByItsOwnRule) {
    struct Case {
        const char* what;
        int type;
        float balance;
        float rate;
        float fraction;
        float balance_after;
        float incoming;
    };
    const Case cases[] = {
        // 500 interest, 20 % tax on it paid from the account itself.
        {"investment savings", INV, 10000, 5, 1.0f, 10400, 500},
        {"investment savings losing", INV, 10000, -10, 1.0f, 9000, -1000},   // counted as it is, not taxed
        {"tax free savings", TFS, 10000, 4, 1.0f, 10400, 400},
        {"tax free savings, half a year", TFS, 10000, 4, 0.5f, 10200, 200},
        {"retirement savings losing", RET, 10000, -10, 1.0f, 9000, 0},       // a loss counts as 0
        {"asset appreciating", ACCOUNT_ASSET, 10000, 5, 1.0f, 10500, 500},
        {"asset depreciating", ACCOUNT_ASSET, 10000, -5, 1.0f, 9500, 0},
        {"empty account", TFS, 0, 4, 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        use_accounts({{"Account", c.type, c.balance, c.rate}});
        end_year(c.fraction);
        EXPECT_NEAR(balance(0), c.balance_after, 0.01f);
        EXPECT_NEAR(g_year_total_incoming, c.incoming, 0.01f);
    }
}

TEST_F(YearEndTest, SavingsInterestTaxIsPaidAndSummed) {
    use_accounts({{"Inv", INV, 10000, 5}, {"Other", INV, 20000, 5}});
    end_year();
    EXPECT_EQ(lines_containing("  Pay $300.00 Tax on Savings Interest."), 1);
    EXPECT_FLOAT_EQ(balance(0), 10200.0f);   // both accounts' tax comes from the first in access order
    EXPECT_FLOAT_EQ(balance(1), 21000.0f);
    EXPECT_FLOAT_EQ(g_investment_total, 31200.0f);
}

TEST_F(YearEndTest, FeesLowerTheTotalsOnlyByWhatWasCharged) {
    struct Case {
        const char* what;
        float balance;
        float fixed;
        float percent;
        float age;
        float balance_after;
    };
    const Case cases[] = {
        {"a fixed fee of 1.00 is never charged", 10000, 1.0f, 0, 60, 10000},
        {"fixed fee", 10000, 50, 0, 60, 9950},
        {"percentage on the balance after the fixed fee", 10000, 50, 1, 60, 9850.5f},
        {"no fee on an empty account", 0, 50, 1, 60, 0},
        {"no fee from the end age on", 10000, 50, 1, 65, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        use_accounts({{"Account", INV, c.balance, 0}});
        g_current_age = c.age;
        g_account_fee_amount[10] = c.fixed;
        g_account_fee_percent[10] = c.percent;
        end_year();
        EXPECT_FLOAT_EQ(balance(0), c.balance_after);
        EXPECT_FLOAT_EQ(g_investment_total, c.balance_after);
    }
}

TEST_F(YearEndTest, WithdrawalTaxFromARetirementAccountIsPaidInFurtherPasses) {
    // A withdrawal of 1,000 left 9,000 and 250 tax. Paying the 250 from the account raises 62.50, paying that
    // 15.625, ... until what is still due is not above 0.01: 7 passes, 83.33 in all.
    use_accounts({{"RET", RET, 9000, 0}});
    g_current_tax_rate = 25.0f;
    g_year_withdrawal_taxes = 250.0f;
    g_scenario_options.detail_level = 4;
    apply_detail_level();
    end_year();
    EXPECT_NEAR(balance(0), 8666.67f, 0.005f);
    EXPECT_EQ(lines_containing("  Withdrawal Taxes = $250.00."), 1);
    EXPECT_EQ(lines_containing("  Calculating the additional tax - $62.50 tax still outstanding."), 1);
    EXPECT_EQ(lines_containing("  Additional withdrawal taxes = $83.33. (Incurred due to withdrawing taxes and/or "
                               "penalties from a Retirement Account.)"),
              1);
    EXPECT_EQ(lines_containing(" from RET. (Note: You are withdrawing taxes and/or penalties from a Retirement "
                               "Account.)"),
              8);   // the 250 and the seven passes
    EXPECT_FLOAT_EQ(g_additional_tax_due, 0.0f);
    EXPECT_EQ(g_flag_retirement_tax_raised, 1);
}

TEST_F(YearEndTest, TaxRaisedByAPenaltyFromARetirementAccountIsPaid) {
    // 100 penalty from the account raises 25 tax, then 6.25, ...: 33.33 in all.
    use_accounts({{"RET", RET, 10000, 0}});
    g_current_tax_rate = 25.0f;
    g_year_penalties = 100.0f;
    end_year();
    EXPECT_EQ(lines_containing("  Penalties Paid = $100.00."), 1);
    EXPECT_EQ(lines_containing("  Additional withdrawal taxes = $33.33."), 1);
    EXPECT_NEAR(balance(0), 9866.67f, 0.01f);
    EXPECT_EQ(g_flag_penalty_age, 60);
    EXPECT_EQ(g_penalty_noted, 1);
}

TEST_F(YearEndTest, TaxesComeFromTheTaxWithdrawalAccountFirst) {
    struct Case {
        const char* name;
        float tax_account_after;
        float main_after;
        int16_t depleted_age;
    };
    // A one-character name means the account is not used.
    const Case cases[] = {{"Tax", 0, 9800, 60}, {"T", 100, 9700, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        use_accounts({{c.name, INV, 100, 0}, {"Main", INV, 10000, 0}});
        std::swap(g_accounts[0], g_accounts[1]);   // the tax account last in access order
        g_scenario_options.tax_withdrawal_account = 100;
        g_year_deposit_taxes = 300.0f;
        end_year();
        EXPECT_FLOAT_EQ(balance(1), c.tax_account_after);
        EXPECT_FLOAT_EQ(balance(0), c.main_after);
        EXPECT_EQ(g_flag_tax_account_depleted_age, c.depleted_age);
        EXPECT_EQ(lines_containing("The assigned tax withdrawal account depleted funds withdrawn from other accounts!"),
                  c.depleted_age ? 1 : 0);
        EXPECT_EQ(lines_containing("  Deposit Taxes = $300.00."), 1);
    }
}

TEST_F(YearEndTest, WithheldDepositTaxIsNotPaidAgain) {
    use_accounts({{"Main", INV, 10000, 0}});
    g_year_deposits = 1000.0f;
    g_year_deposit_taxes = 100.0f;
    g_year_withheld_deposit_taxes = 100.0f;
    end_year();
    EXPECT_FLOAT_EQ(balance(0), 10000.0f);
    EXPECT_EQ(lines_containing("  Taxes Withheld From Deposits = $100.00"), 1);
    EXPECT_EQ(lines_containing("Deposit Taxes ="), 0);
    EXPECT_EQ(lines_containing("       Deposits = $1,000.00 (Includes $100.00 withheld taxes.)"), 1);
    EXPECT_FLOAT_EQ(g_withheld_tax_by_age[60], 100.0f);
    EXPECT_EQ(g_withheld_tax_flag_by_age[60], 1);

    // The graphs read the withheld tax by age also when the Summary lines are switched off.
    use_accounts({{"Main", INV, 10000, 0}});
    g_random_summary = 0;
    g_withheld_tax_by_age[61] = 0.0f;
    g_withheld_tax_flag_by_age[61] = 0;
    g_current_age = 61.0f;
    g_year_deposits = 1000.0f;
    g_year_deposit_taxes = g_year_withheld_deposit_taxes = 50.0f;
    end_year();
    EXPECT_EQ(lines_containing("       Deposits = "), 0);
    EXPECT_FLOAT_EQ(g_withheld_tax_by_age[61], 50.0f);
    EXPECT_EQ(g_withheld_tax_flag_by_age[61], 1);
}

TEST_F(YearEndTest, DividendsGoToTheirAccountWithTheirTax) {
    use_accounts({{"Brokerage", INV, 10000, 0}, {"Roth", TFS, 0, 0}});
    g_account_dividend_rate[10] = 2.0f;
    g_account_dividend_taxable[10] = 50.0f;
    g_account_dividend_deposit_id[10] = 101;
    end_year();
    // 200 dividend, half of it taxed at 20 %: 20 tax, paid from the first account in access order.
    EXPECT_FLOAT_EQ(balance(1), 200.0f);
    EXPECT_FLOAT_EQ(balance(0), 9980.0f);
    EXPECT_FLOAT_EQ(g_tax_free_total, 200.0f);
    EXPECT_EQ(lines_containing("  Dividend received = $200.00"), 1);
    EXPECT_EQ(lines_containing("      $200.00 from Brokerage deposited to Roth "), 1);
    EXPECT_EQ(lines_containing("  Taxes on Dividends = $20.00."), 1);

    // Between two sheltered accounts no tax; an unknown dividend account keeps the dividend in the payer.
    use_accounts({{"IRA", RET, 10000, 0}, {"Roth", TFS, 0, 0}});
    g_account_dividend_rate[10] = 2.0f;
    g_account_dividend_taxable[10] = 50.0f;
    g_account_dividend_deposit_id[10] = 101;
    end_year();
    EXPECT_FLOAT_EQ(balance(1), 200.0f);
    EXPECT_EQ(lines_containing("Taxes on Dividends"), 0);
    use_accounts({{"IRA", RET, 10000, 0}});
    g_account_dividend_rate[10] = 0.005f;   // a dividend of 0.50: credited, no line
    g_account_dividend_deposit_id[10] = -1;
    end_year();
    EXPECT_FLOAT_EQ(balance(0), 10000.5f);
    EXPECT_EQ(lines_containing("Dividend received"), 0);
}

TEST_F(YearEndTest, AMortgageValuesItsEquityAccount) {
    use_accounts({{"Home Equity", ACCOUNT_EQUITY, 0, 10}});
    g_event_count = 1;
    EventRecord& m = g_events[0];
    m.kind = EVENT_MORTGAGE;
    m.start_age = 60.0f;
    m.rate_or_age = 80.0f;   // sell age
    m.amount = 200000.0f;
    m.down_payment = 40000.0f;
    m.working_amount = 200000.0f;
    m.appreciation_rate = 3.0f;
    m.equity_account = 100;
    end_year();
    // The property grows by 3 % (6,000); the account shows its equity and not its own 10 %.
    EXPECT_FLOAT_EQ(m.working_amount, 206000.0f);
    EXPECT_FLOAT_EQ(m.working_value, 46000.0f);
    EXPECT_FLOAT_EQ(balance(0), 46000.0f);
    EXPECT_FLOAT_EQ(g_year_property_appreciation, 6000.0f);
    EXPECT_FLOAT_EQ(g_equity_total, 6000.0f);
}

TEST_F(YearEndTest, TransfersGrowFromTheirFirstYearEnd) {
    use_accounts({{"Main", INV, 0, 0}});
    g_event_count = 1;
    EventRecord& t = g_events[0];
    t.kind = EVENT_TRANSFER;
    t.start_age = 60.0f;
    t.working_amount = 1000.0f;
    t.rate_or_age = 2.0f;
    t.subtype = 1;
    g_current_inflation = 3.0f;
    end_year(0.5f);   // event amounts grow by a whole year even in a partial first year
    EXPECT_FLOAT_EQ(t.working_amount, 1050.0f);
}

TEST_F(YearEndTest, SummaryLinesAndTheNetWorthChange) {
    for (int summary : {0, 1}) {
        SCOPED_TRACE(summary);
        use_accounts({{"Main", TFS, 10000, 4}});
        g_random_summary = summary;
        end_year();
        EXPECT_EQ(lines_containing("Summary:"), summary);
        EXPECT_EQ(lines_containing("    Total Incoming = $400.00"), summary);
        EXPECT_EQ(lines_containing("       Non-taxable Income = $400.00"), summary);
        EXPECT_EQ(lines_containing("           Tax Free Interest = $400.00"), summary);
        EXPECT_EQ(lines_containing("    Net Worth Increase/Decrease = $400.00"), 1);
        EXPECT_EQ(lines_containing("Portfolio Rate of Return = 4.00%"), 1);
        EXPECT_EQ(lines_containing("   Tax Free Savings Rate of Return = 4.00%"), 1);
    }
}

// The rate lines: the rate with two decimals and a '%' (a year on 10,000 at -2.5 % loses 250: -2.50 %); the
// groups comparison keeps the field's blanks ("%-9.2f" untrimmed).
TEST_F(YearEndTest, RateOfReturnLinesShowTheRateAsTheirField) {
    struct Case {
        float rate;
        int32_t report;
        const char* line;
    };
    const Case cases[] = {
        {4.0f, 0, "Portfolio Rate of Return = 4.00%"},
        {-2.5f, 0, "Portfolio Rate of Return = -2.50%"},
        {0.0f, 0, "   Tax Free Savings Rate of Return = 0.00%"},
        {12.25f, REPORT_COMPARE_GROUPS, "Portfolio Rate of Return = 12.25    %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        use_accounts({{"Main", TFS, 10000, c.rate}});
        g_current_report_id = c.report;
        end_year();
        g_current_report_id = 0;
        EXPECT_EQ(lines_containing(c.line), 1);
    }
}

TEST_F(YearEndTest, SummaryPageRowsOfTheYear) {
    use_accounts({{"Inv", INV, 10000, 5}});
    g_quiet = 0;
    g_rspage1 = start_run_file(g_test_pages[1], "rspage1");
    g_rspage2 = start_run_file(g_test_pages[2], "rspage2");
    g_rspage3 = start_run_file(g_test_pages[3], "rspage3");
    g_rspage4 = start_run_file(g_test_pages[4], "rspage4");
    end_year();
    EXPECT_EQ(text_of(g_rspage1), "60.0\t500.00\t100.00\t400.00\t");
    EXPECT_EQ(text_of(g_rspage2), "60.0\t0.00\t0.00\t500.00\t0.00\t0.00\t100.00\t0.00\t0.00\n");
    EXPECT_EQ(text_of(g_rspage4), "60.0\t5.00\t5.00\t0.00\t0.00\n");
    std::string detailed = text_of(g_rspage3);
    EXPECT_EQ(detailed.rfind(" 60.0\t500.00\t0.00\t0.00\t0.00\t500.00\t", 0), 0u) << detailed;
    int cells = 0;
    for (char c : detailed) cells += c == '\t';
    EXPECT_EQ(cells, 26);
    EXPECT_FLOAT_EQ(g_gain_tax_totals[2], 500.0f);
    EXPECT_FLOAT_EQ(g_gain_tax_totals[5], 100.0f);
    g_rspage1 = g_rspage2 = g_rspage3 = g_rspage4 = nullptr;
}

TEST_F(YearEndTest, EndOfYearAccountSummary) {
    use_accounts({{"Inv", INV, 10000, 0}, {"Roth", TFS, 2500, 0}});
    g_account_summary = 1;
    g_account_rate_components_on[10] = 1;
    g_account_run_basis[10] = 4000.0f;
    end_year();
    EXPECT_EQ(lines_containing("End Of Year Account Summary:"), 1);
    EXPECT_EQ(lines_containing("  Inv = $10,000.00" + std::string(11, ' ') + "Basis = $6,000.00."), 1);
    EXPECT_EQ(lines_containing("  Roth = $2,500.00"), 1);
    g_account_summary = 0;
}

TEST_F(YearEndTest, YearResultsFillTheYearRecordAndTheCategoryRows) {
    use_accounts({{"Inv", INV, 10000, 5}});
    g_year_row = 0;
    g_year_deposits = 1000.0f;
    g_year_withdrawals = 300.0f;
    g_quiet = 0;
    g_bigfile = start_run_file(g_test_pages[0], "bigfile.tmp");
    end_year();
    const YearSummaryRecord& r = g_year_summary[0];
    EXPECT_FLOAT_EQ(r.deposits, 1000.0f);
    EXPECT_FLOAT_EQ(r.taxable_income, 500.0f);
    EXPECT_FLOAT_EQ(r.total_incoming, 1500.0f);
    EXPECT_FLOAT_EQ(r.withdrawals, 300.0f);
    EXPECT_FLOAT_EQ(r.taxes, 100.0f);
    EXPECT_FLOAT_EQ(r.total_outgoing, 400.0f);
    std::string rows = text_of(g_bigfile);
    EXPECT_NE(rows.find(" 60.0\tTotal Incoming\t2\t      1500.00\t0\n"), std::string::npos) << rows;
    EXPECT_NE(rows.find(" 60.0\tTotal Outgoing\t6\t       400.00\t0\n"), std::string::npos);
    EXPECT_NE(rows.find(" 60.0\tInvestment Interest\t2\t       500.00\t12\n"), std::string::npos);
    EXPECT_NE(rows.find(" 60.0\tTax on Savings Interest\t106\t       100.00\t4\n"), std::string::npos);
    EXPECT_FLOAT_EQ(g_ie_year_taxes, 100.0f);
    EXPECT_FLOAT_EQ(g_ie_year_taxable_income, 500.0f);
    g_bigfile = nullptr;

    // The Income/Expenses view fills the record from its own sums.
    use_accounts({{"Inv", INV, 10000, 5}});
    g_year_row = 1;
    g_cash_flow_mode = 1;
    g_ie_year_income = 1000.0f;
    g_ie_year_expenses = 300.0f;
    end_year();
    EXPECT_FLOAT_EQ(g_year_summary[1].deposits, 1000.0f);
    EXPECT_FLOAT_EQ(g_year_summary[1].penalties, 100.0f);   // the view's taxes
    EXPECT_FLOAT_EQ(g_year_summary[1].total_outgoing, 400.0f);
    g_cash_flow_mode = 0;
}

}  // namespace
