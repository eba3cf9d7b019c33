// Drawing money out of the accounts: the named account, the cascade in table order, taxes, penalties, the last
// resort, the allocation group, the RMD basis and the line-of-credit payoffs.
#include "planner/model/report_state.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/model/run_state.h"
#include "planner/engine/withdrawal_allocation_group.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/withdrawal_payoffs.h"
#include "planner/engine/withdrawal_rmd_basis.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_end_state.h"
#include "common/helpers/currency.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/result_sink_log.h"
#include "tests/account_test_support.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int INV = ACCOUNT_INVESTMENT_SAVINGS;
constexpr int TFS = ACCOUNT_TAX_FREE_SAVINGS;
constexpr int RET = ACCOUNT_RETIREMENT_SAVINGS;

class CascadeTest : public ::testing::Test {
protected:
    // Accounts in rows 0.. with ids 100.. and slots 10..; a withdrawal event "Cash" in slot 0; age 60, tax 25 %.
    void use_accounts(const std::vector<TestAccount>& accounts) {
        start_engine_year(accounts, 60.0f, 25.0f, 4);
        g_accounts_tail = AccountsTail{};
        g_print_run = 0;
        g_in_additional_tax_pass = 0;
        g_additional_tax_due = 0.0f;
        g_withdrawal_window = nullptr;
        g_event_count = 1;
        g_events[0].kind = EVENT_WITHDRAWAL;
        copy_text(g_events[0].name, "Cash");
        for (int32_t& noted : g_account_depleted_noted) noted = 0;
    }

    void TearDown() override {
        g_accounts_tail = AccountsTail{};
        g_quiet = 0;
    }

    static float balance(int row) { return g_accounts[row].balance; }
    char line_[RESULT_LINE_SIZE] = {};
};

TEST_F(CascadeTest, NamedAccountFirstThenTheOthersInTableOrder) {
    use_accounts({{"Named", INV, 3000, 0}, {"Second", INV, 1000, 0}, {"Third", INV, 4000, 0}});
    run_draw_sequence(5000.0f, 1, 100, 0, RUN_MODE_LIST, line_, nullptr);
    EXPECT_FLOAT_EQ(balance(0), 0.0f);
    EXPECT_FLOAT_EQ(balance(1), 0.0f);
    EXPECT_FLOAT_EQ(balance(2), 3000.0f);
    EXPECT_FLOAT_EQ(g_investment_total, 3000.0f);
    EXPECT_EQ(lines_containing("          $3,000.00 from Named."), 1);
    EXPECT_EQ(lines_containing("          $1,000.00 from Second"), 1);
    EXPECT_EQ(lines_containing("          $1,000.00 from Third"), 1);
    EXPECT_EQ(g_flag_withdrawal_depleted, 1);
    EXPECT_EQ(g_flag_withdrawal_depleted_age, 60);
    // The notice of the emptied account is written once, also when it is named again.
    run_draw_sequence(100.0f, 1, 100, 0, RUN_MODE_LIST, line_, nullptr);
    EXPECT_EQ(lines_containing("Withdrawal account Named depleted funds withdrawn from other accounts!"), 1);
    EXPECT_FLOAT_EQ(balance(2), 2900.0f);
}

TEST_F(CascadeTest, StopsWhenNothingIsLeftToDraw) {
    // The first account holds exactly the amount: the next account gives nothing and gets no line or alert.
    use_accounts({{"Exact", INV, 1000, 0}, {"Next", TFS, 500, 0}});
    g_account_alert_on[11] = 1;
    g_account_alert_level[11] = 600.0f;
    withdraw_in_access_order(60.0f, nullptr, 0, 1000.0f, nullptr, RUN_MODE_LIST, 0, 0);
    EXPECT_FLOAT_EQ(balance(0), 0.0f);
    EXPECT_FLOAT_EQ(balance(1), 500.0f);
    EXPECT_EQ(lines_containing("from Next"), 0);
    EXPECT_EQ(lines_containing("Alert #1"), 0);
    EXPECT_EQ(g_account_alert_raised, 0);
    EXPECT_FLOAT_EQ(g_tax_free_total, 500.0f);
}

TEST_F(CascadeTest, NothingIsDrawnBeforeTheFirstReportAgeOrBelowACent) {
    use_accounts({{"Savings", INV, 1000, 0}});
    withdraw_in_access_order(59.0f, nullptr, 0, 100.0f, nullptr, RUN_MODE_LIST, 0, 0);
    withdraw_in_access_order(60.0f, nullptr, 0, 0.009f, nullptr, RUN_MODE_LIST, 0, 0);
    EXPECT_FLOAT_EQ(balance(0), 1000.0f);
    EXPECT_TRUE(results_list_lines().empty());
}

TEST_F(CascadeTest, RetirementDrawsAreTaxedByTheBasisOfTheirTable) {
    struct Case {
        const char* what;
        int annuity;
        float basis;
        float other_balance;   // a second account of the same table
        float draw;
        float tax;
        float basis_left;
    };
    const Case cases[] = {
        {"no table", -1, 0, 0, 100, 25.0f, 0},
        {"annuity, within the basis", 1, 300, 0, 200, 0.0f, 100},
        {"annuity, past the basis", 1, 300, 0, 500, 50.0f, 0},
        {"pro rata", 0, 250, 500, 100, 18.75f, 225},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        use_accounts({{"IRA", RET, 500, 0}, {"IRA 2", RET, c.other_balance, 0}});
        if (c.annuity >= 0) {
            g_account_rmd_table[10] = g_account_rmd_table[11] = 20;
            g_rmd_tables[1].annuity_taxation = static_cast<uint8_t>(c.annuity);
            g_rmd_tables[1].run_basis = c.basis;
        }
        run_draw_sequence(c.draw, 1, 100, 0, RUN_MODE_LIST, line_, nullptr);
        EXPECT_NEAR(g_year_withdrawal_taxes, c.tax, 0.001f);
        EXPECT_NEAR(g_year_taxes_total, c.tax, 0.001f);
        EXPECT_NEAR(get_rmd_basis(2), c.basis_left, 0.001f);
        EXPECT_NEAR(balance(0) + balance(1), 500.0f + c.other_balance - c.draw, 0.001f);
    }
}

TEST_F(CascadeTest, EarlyWithdrawalPenaltiesAreBookedBeforeThePenaltyAge) {
    struct Case {
        float age;
        int flag;
        float penalty;
    };
    const Case cases[] = {{55.0f, 1, 10.0f}, {59.0f, 1, 0.0f}, {55.0f, 0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        use_accounts({{"Roth", TFS, 1000, 0}});
        g_current_age = g_first_report_age = c.age;
        g_accounts[0].early_withdrawal_penalty = static_cast<int16_t>(c.flag);
        g_account_penalty_age[10] = 59.0f;
        g_account_penalty_rate[10] = 10.0f;
        withdraw_in_access_order(c.age, nullptr, 0, 100.0f, nullptr, RUN_MODE_LIST, 0, 0);
        EXPECT_FLOAT_EQ(g_year_penalties, c.penalty);
        EXPECT_FLOAT_EQ(balance(0), 900.0f);   // booked, not drawn: the year end pays it
    }
}

TEST_F(CascadeTest, TaxMoneyFromARetirementAccountRaisesMoreTax) {
    use_accounts({{"IRA", RET, 1000, 0}});
    withdraw_in_access_order(60.0f, nullptr, -1, 100.0f, nullptr, WITHDRAW_TAXES, 0, -1);
    EXPECT_FLOAT_EQ(g_additional_tax_due, 25.0f);
    EXPECT_FLOAT_EQ(g_year_withdrawal_taxes, 0.0f);
    EXPECT_EQ(g_flag_retirement_tax_raised, 1);
    EXPECT_EQ(g_flag_retirement_tax_age, 60);
    EXPECT_EQ(lines_containing("$100.00 from IRA. (Note: You are withdrawing taxes and/or penalties from a "
                               "Retirement Account.)"),
              1);
    // During the further passes the note is left out, the tax still raised.
    g_in_additional_tax_pass = 1;
    withdraw_in_access_order(60.0f, nullptr, -1, 25.0f, nullptr, WITHDRAW_TAXES, 0, -1);
    EXPECT_FLOAT_EQ(g_additional_tax_due, 31.25f);
    EXPECT_EQ(lines_containing("from IRA"), 1);
}

TEST_F(CascadeTest, MoneyNoAccountHoldsComesFromTheFirstInvestmentAccount) {
    use_accounts({{"Roth", TFS, 0, 0}, {"Brokerage", INV, 0, 0}});
    withdraw_in_access_order(60.0f, nullptr, 0, 250.0f, nullptr, RUN_MODE_LIST, 0, 0);
    EXPECT_FLOAT_EQ(balance(1), -250.0f);
    EXPECT_FLOAT_EQ(g_investment_total, -250.0f);
    EXPECT_EQ(g_flag_liquid_depleted, 1);
    EXPECT_EQ(g_flag_liquid_depleted_age, 60);
    EXPECT_EQ(lines_containing("          Savings depleted -- $250.00 withdrawn from Brokerage."), 1);

    use_accounts({{"Roth", TFS, 0, 0}});
    withdraw_in_access_order(60.0f, nullptr, 0, 250.0f, nullptr, RUN_MODE_LIST, 0, 0);
    EXPECT_FLOAT_EQ(g_investment_total, -250.0f);
    EXPECT_FLOAT_EQ(balance(0), 0.0f);
    EXPECT_EQ(lines_containing("All investment accounts depleted. $250.00 withdrawn from investment savings category."),
              1);
    // 1.0 or less still open is dropped without a line.
    use_accounts({{"Roth", TFS, 0, 0}, {"Brokerage", INV, 0, 0}});
    withdraw_in_access_order(60.0f, nullptr, 0, 0.5f, nullptr, RUN_MODE_LIST, 0, 0);
    EXPECT_FLOAT_EQ(balance(1), 0.0f);
}

TEST_F(CascadeTest, EquityAndAssetAccountsByName) {
    use_accounts({{"House", ACCOUNT_EQUITY, 100, 0}, {"Car", ACCOUNT_ASSET, 500, 0}, {"Savings", INV, 1000, 0}});
    EXPECT_FLOAT_EQ(withdraw_from_account(300.0f, 0, RUN_MODE_LIST, line_, 100), 0.0f);
    EXPECT_FLOAT_EQ(balance(0), -200.0f);
    EXPECT_FLOAT_EQ(g_equity_total, -200.0f);
    EXPECT_TRUE(results_list_lines().empty());
    EXPECT_FLOAT_EQ(withdraw_from_account(300.0f, 0, RUN_MODE_LIST, line_, 101), 300.0f);
    EXPECT_FLOAT_EQ(balance(1), 500.0f);
    EXPECT_FLOAT_EQ(withdraw_from_account(300.0f, 0, RUN_MODE_LIST, line_, 999), 300.0f);
}

TEST_F(CascadeTest, MinimumBalanceAlertOncePerRun) {
    use_accounts({{"Savings", INV, 1000, 0}});
    g_account_alert_on[10] = 1;
    g_account_alert_level[10] = 500.0f;
    withdraw_in_access_order(60.0f, nullptr, 0, 400.0f, nullptr, RUN_MODE_LIST, 0, 0);
    EXPECT_EQ(g_account_alert_state[10], 0);
    withdraw_in_access_order(60.0f, nullptr, 0, 100.0f, nullptr, RUN_MODE_LIST, 0, 0);
    withdraw_in_access_order(60.0f, nullptr, 0, 100.0f, nullptr, RUN_MODE_LIST, 0, 0);
    EXPECT_EQ(g_account_alert_state[10], 1);
    EXPECT_EQ(g_account_alert_age[10], 60);
    EXPECT_EQ(g_account_alert_raised, 1);
    EXPECT_EQ(lines_containing("          Alert #1 - The Savings account has reached or exceeded its $500.00 minimum level!"),
              1);
}

TEST_F(CascadeTest, AllocationGroupSharesNeverDrawMoreThanAsked) {
    struct Case {
        const char* what;
        int method;
        std::vector<float> balances;
        float amount;
        std::vector<float> drawn;
    };
    const Case cases[] = {
        {"equal, a short account carries its share on", 2, {20, 180, 180}, 100, {20, 46.6667f, 33.3333f}},
        {"proportional", 1, {300, 100}, 40, {30, 10}},
        // The inverse weights 1 - balance / sum add up to 2 here; scaled, the three give 100 in all.
        {"inverse", 3, {100, 100, 200}, 100, {37.5f, 37.5f, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TestAccount> accounts;
        for (float b : c.balances) accounts.push_back({"Fund", INV, b, 0});
        use_accounts(accounts);
        g_accounts_tail.aa_withdrawal_method = static_cast<int16_t>(c.method);
        g_accounts_tail.aa_start_age = 60.0f;
        g_accounts_tail.aa_min_withdrawal = 0.0f;
        float sum = 0.0f;
        for (std::size_t i = 0; i < c.balances.size(); ++i) {
            g_account_aa_withdrawal[10 + i] = 1;
            sum += c.balances[i];
        }
        withdraw_in_access_order(60.0f, nullptr, 0, c.amount, nullptr, RUN_MODE_LIST, 0, 0);
        for (std::size_t i = 0; i < c.balances.size(); ++i) {
            EXPECT_NEAR(c.balances[i] - balance(static_cast<int>(i)), c.drawn[i], 0.01f) << i;
        }
        EXPECT_NEAR(g_investment_total, sum - c.amount, 0.01f);
    }
}

TEST_F(CascadeTest, BelowTheAllocationMinimumTheGroupIsDrawnInTableOrder) {
    use_accounts({{"A", INV, 300, 0}, {"B", INV, 100, 0}});
    g_accounts_tail.aa_withdrawal_method = 1;
    g_accounts_tail.aa_start_age = 60.0f;
    g_accounts_tail.aa_min_withdrawal = 1000.0f;
    g_account_aa_withdrawal[10] = g_account_aa_withdrawal[11] = 1;
    withdraw_in_access_order(60.0f, nullptr, 0, 40.0f, nullptr, RUN_MODE_LIST, 0, 0);
    EXPECT_FLOAT_EQ(balance(0), 260.0f);
    EXPECT_FLOAT_EQ(balance(1), 100.0f);
}

TEST_F(CascadeTest, ReverseMortgagePaysAtMostTheEquity) {
    use_accounts({{"Savings", INV, 200000, 0}});
    g_event_count = 2;
    g_events[0].kind = EVENT_MORTGAGE;
    g_events[0].event_id = 5;
    copy_text(g_events[0].name, "Home");
    EventRecord& loan = g_events[1];
    loan.kind = EVENT_LOAN;
    loan.subtype = LOAN_REVERSE_MORTGAGE;
    loan.assigned_mortgage_id = 5;
    loan.working_amount = 120000.0f;
    loan.working_value = 100000.0f;
    loan.account = -1;
    copy_text(loan.name, "Reverse");
    g_debt_total = 120000.0f;
    pay_off_reverse_mortgage(1, RUN_MODE_LIST, line_, nullptr);
    EXPECT_FLOAT_EQ(balance(0), 100000.0f);
    EXPECT_FLOAT_EQ(g_debt_total, 0.0f);
    EXPECT_FLOAT_EQ(g_year_loan_payoffs, 100000.0f);
    EXPECT_EQ(loan.one_time, 1);
    EXPECT_EQ(lines_containing("  Home equity less than Reverse debt. Paying the lesser of the two."), 1);
    EXPECT_EQ(lines_containing("  Reverse - Paid off reverse mortgage debt with $100,000.00"), 1);
}

TEST_F(CascadeTest, APayoffWithoutDebtDrawsNothing) {
    // A left-over amount of an earlier draw is not drawn again.
    use_accounts({{"Savings", INV, 1000, 0}});
    g_events[0].kind = EVENT_LOAN;
    g_events[0].subtype = LOAN_HELOC;
    g_events[0].working_amount = 0.0f;
    g_events[0].account = -1;
    g_withdrawal_amount = 500.0f;
    pay_off_heloc(0, RUN_MODE_LIST, line_, nullptr);
    EXPECT_FLOAT_EQ(balance(0), 1000.0f);
    EXPECT_EQ(g_events[0].one_time, 1);

    g_events[0].working_amount = 300.0f;
    g_debt_total = 300.0f;
    pay_off_heloc(0, RUN_MODE_LIST, line_, nullptr);
    EXPECT_FLOAT_EQ(balance(0), 700.0f);
    EXPECT_FLOAT_EQ(g_debt_total, 0.0f);
    EXPECT_FLOAT_EQ(g_events[0].working_amount, 0.0f);
}

TEST(WithdrawalHelpers, YearInterestOfMonthlyPayments) {
    EXPECT_FLOAT_EQ(sum_year_interest(1200.0f, 100.0f, 12.0f), 78.0f);
    EXPECT_FLOAT_EQ(sum_year_interest(1200.0f, 0.0f, 12.0f), 144.0f);
}

}  // namespace
