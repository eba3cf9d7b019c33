// One event through one year: deposits with their tax, withdrawals (budget-driven too), partial first years,
// today's-money amounts, rate changes, conditional transfers and the event's life.
#include "planner/engine/event_processing.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_steps.h"
#include "planner/engine/run_temp_files.h"
#include "planner/engine/withdrawal_cascade.h"
#include "planner/engine/year_accumulators.h"
#include "planner/engine/year_tables.h"
#include "planner/model/command_line_switches.h"
#include "common/helpers/currency.h"
#include "planner/model/scenario_tables.h"
#include "platform/headless/result_sink_log.h"
#include "tests/account_test_support.h"
#include "tests/run_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int INV = ACCOUNT_INVESTMENT_SAVINGS;
constexpr int TFS = ACCOUNT_TAX_FREE_SAVINGS;

class EventYearTest : public ::testing::Test {
protected:
    // One account "Account" (row 0, id 100, slot 10) and one event in slot 0 from `age` to age + 5; tax 20 %.
    EventRecord& use_event(int account_type, float balance, int kind, float amount, float age) {
        return use_event({{"Account", account_type, balance, 0}}, kind, amount, age);
    }
    // The same with the accounts given (ids 100, 101, ...), the event naming the first.
    EventRecord& use_event(const std::vector<TestAccount>& accounts, int kind, float amount, float age) {
        start_engine_year(accounts, age, 20.0f, 3);
        g_first_year_fraction = 1.0f;
        g_current_inflation = 0.0f;
        g_rmd_not_strict = 0;
        clear_year_start_totals();
        for (int32_t& noted : g_account_depleted_noted) noted = 0;
        for (float& inflation : g_inflation_by_age) inflation = 0.0f;
        g_taxes_withheld = 0;
        g_event_count = 1;
        EventRecord& e = g_events[0];
        e.kind = static_cast<int16_t>(kind);
        e.start_age = age;
        e.end_age = age + 5.0f;
        e.amount = amount;
        e.account = 100;
        e.from_account = 0;
        e.equity_account = 0;
        e.event_id = 1;
        e.run_state = 0;
        copy_text(e.name, kind == EVENT_DEPOSIT ? "Salary" : "Cash");
        return e;
    }

    // Budget 1: "Food" 600 a year and "Rent" 1,200 a year (entered monthly), only Rent tracked.
    static void use_budget() {
        BudgetRecord& b = g_budgets[0];
        b.item_count = 2;
        copy_text(b.item_name[0], "Food");
        copy_text(b.item_name[1], "Rent");
        b.item_yearly_amount[0] = 600.0f;
        b.item_yearly_amount[1] = 1200.0f;
        b.item_monthly[1] = 1;
        b.item_track[1] = 1;
    }

    void run_year(float fraction = 1.0f) { process_event_year(0, RUN_MODE_LIST, line_, nullptr, fraction, 0); }
    static bool has_line(const std::string& part) {
        for (const std::string& line : results_list_lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    void TearDown() override { g_quiet = 0; }
    char line_[RESULT_LINE_SIZE] = {};
};

TEST_F(EventYearTest, DepositsAndWithdrawalsOfOneYear) {
    struct Case {
        const char* what;
        int account_type;
        float balance;
        int kind;
        float amount;
        int one_time;
        int taxed;
        int withhold;
        int budget;
        int named;
        float age;
        float fraction;
        float balance_after;
        float deposit_tax;
        float withheld;
        float penalties;
        const char* line;
    };
    const Case cases[] = {
        {"taxed deposit, withheld", TFS, 0, EVENT_DEPOSIT, 1000, 0, 1, 1, 0, 0, 60, 1.0f, 900, 100, 100, 0,
         "  Salary - Deposit $1,000.00 to Account.  $100.00 tax was withheld from this deposit."},
        {"taxed deposit, not withheld", TFS, 0, EVENT_DEPOSIT, 1000, 0, 1, 0, 0, 0, 60, 1.0f, 1000, 100, 0, 0,
         "  Salary - Deposit $1,000.00 to Account.  The tax on this deposit is $100.00."},
        {"partial first year", TFS, 0, EVENT_DEPOSIT, 1200, 0, 0, 0, 0, 0, 60, 0.25f, 300, 0, 0, 0,
         "  Salary - Deposit $300.00 to Account"},
        {"one-time amount in a partial year", TFS, 0, EVENT_DEPOSIT, 1200, 1, 0, 0, 0, 0, 60, 0.25f, 1200, 0, 0, 0,
         "  Salary - Deposit $1,200.00 to Account"},
        {"budget-driven withdrawal", INV, 5000, EVENT_WITHDRAWAL, 0, 0, 0, 0, 1, 0, 60, 1.0f, 3200, 0, 0, 0,
         "  Budget - Withdraw $1,800.00."},
        {"withdrawal before the penalty age", TFS, 5000, EVENT_WITHDRAWAL, 1000, 0, 0, 0, 0, 1, 55, 1.0f, 4000, 0, 0,
         100, "  Cash - Withdraw $1,000.00"},
        {"withdrawal at the penalty age", TFS, 5000, EVENT_WITHDRAWAL, 1000, 0, 0, 0, 0, 1, 59, 1.0f, 4000, 0, 0, 0,
         "  Cash - Withdraw $1,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventRecord& e = use_event(c.account_type, c.balance, c.kind, c.amount, c.age);
        e.one_time = static_cast<int16_t>(c.one_time);
        e.from_account = static_cast<int16_t>(c.taxed);
        e.monthly_payment = 50.0f;   // taxable percent of a taxed deposit
        g_event_extensions[0].withhold_taxes = c.withhold;
        if (c.budget) {
            use_budget();
            e.special = SPECIAL_BUDGET_WITHDRAWAL;
            e.budget_index = 1;
            copy_text(e.name, "Budget");
        }
        if (c.named) e.term_years = ACCOUNT_CHOSEN_MARK;
        g_accounts[0].early_withdrawal_penalty = 1;
        g_account_penalty_age[10] = 59.0f;
        g_account_penalty_rate[10] = 10.0f;
        run_year(c.fraction);
        EXPECT_NEAR(g_accounts[0].balance, c.balance_after, 0.001f);
        EXPECT_NEAR(g_year_deposit_taxes, c.deposit_tax, 0.001f);
        EXPECT_NEAR(g_year_withheld_deposit_taxes, c.withheld, 0.001f);
        EXPECT_EQ(g_taxes_withheld, c.withheld > 0 ? 1 : 0);
        EXPECT_FLOAT_EQ(g_year_penalties, c.penalties);
        EXPECT_TRUE(has_line(c.line)) << c.line;
    }
}

TEST_F(EventYearTest, OnlyABudgetDrivenWithdrawalTracksBudgetItems) {
    EventRecord& e = use_event(INV, 5000, EVENT_WITHDRAWAL, 0, 60);
    use_budget();
    e.special = SPECIAL_BUDGET_WITHDRAWAL;
    e.budget_index = 1;
    run_year();
    EXPECT_TRUE(has_line("           Tracking budget item(s):"));
    EXPECT_TRUE(has_line("Rent       $1,200.00  ($100.00/month)"));
    EXPECT_FALSE(has_line("Food"));

    // A plain withdrawal reads no budget, whatever its budget number holds.
    EventRecord& plain = use_event(INV, 5000, EVENT_WITHDRAWAL, 700, 60);
    use_budget();
    plain.budget_index = 1;
    run_year();
    EXPECT_FALSE(has_line("Tracking"));
    EXPECT_FLOAT_EQ(g_accounts[0].balance, 4300.0f);
}

TEST_F(EventYearTest, BudgetItemsGrowByTheirRateAndInflation) {
    EventRecord& e = use_event(INV, 10000, EVENT_WITHDRAWAL, 0, 60);
    use_budget();
    g_budgets[0].item_rate[0] = 10.0f;
    g_budgets[0].item_apply_inflation[1] = 1;
    e.special = SPECIAL_BUDGET_WITHDRAWAL;
    e.budget_index = 1;
    g_current_inflation = 5.0f;
    run_year();
    g_current_age = 61.0f;
    run_year();
    // 600 + 1,200 at 60; 660 + 1,260 at 61.
    EXPECT_FLOAT_EQ(g_accounts[0].balance, 10000.0f - 1800.0f - 1920.0f);
}

TEST_F(EventYearTest, RecurringAmountGrowsAfterItsPartialFirstYear) {
    EventRecord& e = use_event(TFS, 0, EVENT_DEPOSIT, 1200, 60);
    e.rate_or_age = 2.0f;
    e.subtype = 1;   // and by inflation
    g_current_inflation = 3.0f;
    run_year(0.25f);
    EXPECT_FLOAT_EQ(g_accounts[0].balance, 300.0f);
    g_current_age = 61.0f;
    run_year(1.0f);
    EXPECT_FLOAT_EQ(g_accounts[0].balance, 300.0f + 1260.0f);
}

TEST_F(EventYearTest, TodaysMoneyAmountsAreGrownToTheirStartYear) {
    struct Case {
        int growth_mode;
        float expected;
    };
    // Inflation 3 % at 60 and 61, the event's rate 5 %.
    const Case cases[] = {{1, 1060.9f}, {0, 1060.9f}, {2, 1102.5f}, {3, 1166.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.growth_mode);
        EventRecord& e = use_event(TFS, 0, EVENT_DEPOSIT, 1000, 60);
        e.start_age = 62.0f;
        e.todays_dollars = 1;
        e.growth_mode = static_cast<int16_t>(c.growth_mode);
        e.rate_or_age = 5.0f;
        g_inflation_by_age[60] = g_inflation_by_age[61] = 3.0f;
        for (float age : {60.0f, 61.0f, 62.0f}) {
            g_current_age = age;
            run_year();
        }
        EXPECT_NEAR(g_accounts[0].balance, c.expected, 0.01f);
    }
}

TEST_F(EventYearTest, AnOutOfRangeTaxablePercentIsStoredAsAHundred) {
    for (float percent : {0.0f, 150.0f}) {
        EventRecord& e = use_event(TFS, 0, EVENT_DEPOSIT, 1000, 60);
        e.from_account = 1;
        e.monthly_payment = percent;
        run_year();
        EXPECT_FLOAT_EQ(e.monthly_payment, 100.0f);
        EXPECT_NEAR(g_year_deposit_taxes, 200.0f, 0.001f);
    }
}

TEST_F(EventYearTest, NonDeductibleContributionRaisesTheBasisOfItsTable) {
    EventRecord& e = use_event(ACCOUNT_RETIREMENT_SAVINGS, 0, EVENT_DEPOSIT, 1000, 60);
    e.term_years = 1;
    g_account_rmd_table[10] = 30;
    g_rmd_tables[2].run_basis = 500.0f;
    run_year();
    EXPECT_FLOAT_EQ(g_rmd_tables[2].run_basis, 1500.0f);
    EXPECT_TRUE(has_line("    This deposit is a non-deductible contribution to the retirement account(s) associated by "
                         "RMD table 3"));
}

TEST_F(EventYearTest, AnEquityWithdrawalWritesItsOutgoingRowOnce) {
    for (int type : {static_cast<int>(ACCOUNT_EQUITY), INV}) {
        SCOPED_TRACE(type);
        use_event(type, 5000, EVENT_WITHDRAWAL, 700, 60);
        g_events[0].term_years = ACCOUNT_CHOSEN_MARK;
        g_quiet = 0;
        RunFile bigfile;
        g_bigfile = start_run_file(bigfile, "bigfile.tmp");
        run_year();
        int rows = 0;
        int equity_rows = 0;
        std::istringstream text(run_file_text(bigfile));
        for (std::string row; std::getline(text, row);) {
            ++rows;
            equity_rows += row.size() >= 4 && row.compare(row.size() - 4, 4, "\t999") == 0;
        }
        g_bigfile = nullptr;
        g_quiet = 1;
        EXPECT_EQ(rows, type == ACCOUNT_EQUITY ? 1 : 2);   // others: the listed row and the outgoing-sum row
        EXPECT_EQ(equity_rows, type == ACCOUNT_EQUITY ? 1 : 0);
        EXPECT_FLOAT_EQ(g_accounts[0].balance, 4300.0f);
    }
}

TEST_F(EventYearTest, RateChangesLineUpOnlyWhatChanges) {
    EventRecord& e = use_event(INV, 1000, EVENT_FUNDAMENTALS, 20.0f, 60);   // amount: the tax rate, unchanged
    g_accounts[0].rate = 4.0f;
    e.interest_rate = 6.0f;
    e.property_taxes = 15.0f;
    e.closing_costs = 0.0f;
    e.down_payment = 2.5f;
    g_current_capital_gains_rate = 10.0f;
    g_current_dividend_tax_rate = 0.0f;
    g_scenario_settings.inflation_rate = 0.0f;
    run_year();
    EXPECT_TRUE(has_line("  Cash - Rate Change(s): "));
    EXPECT_TRUE(has_line("     Account = 6.000%"));
    EXPECT_TRUE(has_line("     CG Tax Rate = 15.000%"));
    EXPECT_TRUE(has_line("     Inflation Rate = 2.500%"));
    EXPECT_FALSE(has_line("Tax Rate = 20"));
    EXPECT_FALSE(has_line("Div. Tax Rate"));
    EXPECT_FLOAT_EQ(g_accounts[0].rate, 6.0f);
    EXPECT_FLOAT_EQ(g_current_capital_gains_rate, 15.0f);
    EXPECT_FLOAT_EQ(g_scenario_settings.inflation_rate, 2.5f);
    EXPECT_FLOAT_EQ(g_inflation_by_age[60], 2.5f);
    EXPECT_EQ(e.run_state, 2);
}

TEST_F(EventYearTest, ConditionalTransfersExplainWhatTheyMove) {
    struct Case {
        const char* what;
        int all_funds;
        float from_balance;
        float to_balance;
        int minimum_on;
        int maximum_on;
        const char* line;
        const char* moved;   // nullptr: cancelled
    };
    const Case cases[] = {
        {"minimum left, part moves", 0, 7000, 0, 1, 0, "The From account has insufficient funds for a full transfer.",
         "  Transfering $3,000.00."},
        {"minimum left, nothing moves", 0, 3000, 0, 1, 0, "insufficient funds", nullptr},
        {"all funds into a full account", 1, 5000, 12000, 0, 1,
         "The To account balance has not met the minimum for this transfer.", nullptr},
        {"all funds below the maximum", 1, 5000, 8000, 0, 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EventRecord& e =
            use_event({{"From", INV, c.from_balance, 0}, {"To", INV, c.to_balance, 0}}, EVENT_TRANSFER, 5000, 60);
        e.from_account = 100;
        e.account = 101;
        e.all_funds = static_cast<int16_t>(c.all_funds);
        g_event_extensions[0].if_balance_above_on = static_cast<int16_t>(c.minimum_on);
        g_event_extensions[0].if_balance_above = 4000.0f;
        g_event_extensions[0].if_balance_below_on = static_cast<int16_t>(c.maximum_on);
        g_event_extensions[0].if_balance_below = 10000.0f;
        run_year();
        if (c.line) {
            EXPECT_TRUE(has_line(c.line)) << c.line;
        } else {
            EXPECT_FALSE(has_line("Conditional Transfer"));
        }
        if (c.moved) {
            EXPECT_TRUE(has_line(c.moved)) << c.moved;
        } else {
            EXPECT_FALSE(has_line("Transfering"));
        }
    }
}

TEST_F(EventYearTest, AnEventStartsOnceItsAgeIsReachedAndActsThatYear) {
    EventRecord& e = use_event(TFS, 0, EVENT_DEPOSIT, 100, 60);
    e.start_age = 60.5f;
    e.end_age = 62.0f;
    run_year();
    EXPECT_EQ(e.run_state, 0);
    EXPECT_FLOAT_EQ(g_accounts[0].balance, 0.0f);
    g_current_age = 61.0f;
    run_year();
    EXPECT_EQ(e.run_state, 1);
    EXPECT_FLOAT_EQ(g_accounts[0].balance, 100.0f);
    g_current_age = 62.0f;
    run_year();
    EXPECT_EQ(e.run_state, 2);   // finished in its end year, after acting
    EXPECT_FLOAT_EQ(g_accounts[0].balance, 200.0f);
    g_current_age = 63.0f;
    run_year();
    EXPECT_FLOAT_EQ(g_accounts[0].balance, 200.0f);

    // A one-time deposit whose end lies before its start still deposits once.
    EventRecord& once = use_event(TFS, 0, EVENT_DEPOSIT, 100, 60);
    once.one_time = 1;
    once.end_age = 50.0f;
    run_year();
    g_current_age = 61.0f;
    run_year();
    EXPECT_FLOAT_EQ(g_accounts[0].balance, 100.0f);
}

TEST_F(EventYearTest, LoansFindTheirMortgage) {
    use_event(INV, 0, EVENT_MORTGAGE, 0, 60);
    g_event_count = 3;
    g_events[0].event_id = 7;
    copy_text(g_events[0].name, "Home");
    g_events[1].kind = EVENT_LOAN;
    g_events[1].subtype = LOAN_EQUITY;
    g_events[1].assigned_mortgage_id = 7;
    g_events[2].kind = EVENT_LOAN;
    g_events[2].subtype = LOAN_REVERSE_MORTGAGE;
    g_events[2].assigned_mortgage_id = 0;
    copy_text(g_event_extensions[2].linked_name, "Home");
    EXPECT_EQ(find_assigned_mortgage(1, 3), 0);
    EXPECT_EQ(find_assigned_mortgage(2, 3), -1);
    EXPECT_EQ(find_assigned_reverse_mortgage(0, 3), 2);
    EXPECT_EQ(find_assigned_reverse_mortgage(0, 2), -1);
    g_rmd_not_strict = 1;
    EXPECT_EQ(find_assigned_mortgage(1, 3), -1);
    EXPECT_EQ(find_assigned_reverse_mortgage(0, 3), -1);
    g_rmd_not_strict = 0;
}

}  // namespace
