// Mortgages and loans in a run: the first year of a mortgage, level payments at a zero rate, credit card
// months, reverse mortgage and HELOC years, and sales at the sell age, each with the run's totals in step.
#include "planner/engine/loans_in_run.h"
#include "planner/engine/line_of_credit.h"
#include "planner/engine/run_driver.h"
#include "planner/engine/red_flags.h"
#include "planner/engine/result_lines.h"
#include "planner/model/run_state.h"
#include "planner/engine/run_steps.h"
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

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int INV = ACCOUNT_INVESTMENT_SAVINGS;
constexpr int EQU = ACCOUNT_EQUITY;

class LoanYearTest : public ::testing::Test {
protected:
    // Accounts with ids 100, 101, ... (slots 10, 11, ...) at age 60, no events yet.
    void use_accounts(const std::vector<TestAccount>& accounts) {
        start_engine_year(accounts, 60.0f, 20.0f, 3);
        g_first_year_fraction = 1.0f;
        g_current_inflation = 0.0f;
        g_rmd_not_strict = 0;
        g_no_blank_marker = 0;
        clear_year_start_totals();
        for (int32_t& noted : g_account_depleted_noted) noted = 0;
        g_debt_total = g_equity_extra = 0.0f;
        g_event_count = 0;
    }
    EventRecord& add_event(int kind, int loan_kind, const char* name) {
        int slot = g_event_count++;
        EventRecord& e = g_events[slot];
        g_event_extensions[slot] = EventExtension{};
        e.kind = static_cast<int16_t>(kind);
        e.subtype = static_cast<int16_t>(loan_kind);
        e.start_age = 60.0f;
        e.end_age = 90.0f;
        e.from_account = -1;
        e.account = -1;
        e.equity_account = -1;
        e.payment_account = -1;
        e.event_id = static_cast<int16_t>(slot + 1);
        copy_text(e.name, name);
        return e;
    }
    // The mortgage of the worked example: 200,000 with 40,000 down at 6 % over 30 years, the down payment and
    // the payments drawn from Cash (id 100), the equity in House Equity (id 101).
    EventRecord& add_mortgage(float sell_age) {
        EventRecord& m = add_event(EVENT_MORTGAGE, 0, "House");
        m.amount = 200000.0f;
        m.down_payment = 40000.0f;
        m.interest_rate = 6.0f;
        m.term_years = 30;
        m.rate_or_age = sell_age;
        m.equity_account = 101;
        m.account = 0;
        m.payment_account = 100;
        m.payment_account_chosen = ACCOUNT_CHOSEN_MARK;
        return m;
    }
    int slot_of(const EventRecord& e) const { return static_cast<int>(&e - g_events); }
    void run_year(const EventRecord& e, float age, float fraction = 1.0f) {
        g_current_age = age;
        process_event_year(slot_of(e), RUN_MODE_LIST, line_, nullptr, fraction, 0);
    }
    static float net_worth() {
        return g_investment_total + g_tax_free_total + g_retirement_total + g_equity_total + g_asset_total -
               g_debt_total;
    }
    void TearDown() override { g_quiet = 0; }
    char line_[RESULT_LINE_SIZE] = {};
};

// Worked by hand: P = 200,000 - 40,000 = 160,000 borrowed, r = 6 % / 12 = 0.005 a month, n = 360 months.
// Payment = P r / (1 - 1.005^-360) = 800 / 0.833958 = 959.28 a month (959.2808), 11,511.37 in twelve months.
// Month 1: interest 160,000 x 0.005 = 800.00, principal 959.28 - 800.00 = 159.28; month 2: interest on
// 159,840.72 = 799.20, principal 160.08; ... After twelve months the balance is
// 160,000 x 1.005^12 - 959.2808 x (1.005^12 - 1) / 0.005 = 169,868.45 - 11,833.27 = 158,035.18, so the first
// year repays 1,964.82 (1,964.8187) of principal and pays 11,511.37 - 1,964.82 = 9,546.55 of interest. The run
// adds principal and interest in single precision, which puts the year's payment one cent higher: 11,511.38.
TEST_F(LoanYearTest, TheFirstYearOfAMortgage) {
    use_accounts({{"Cash", INV, 100000, 0}, {"House Equity", EQU, 0, 0}});
    EventRecord& m = add_mortgage(95.0f);
    run_year(m, 60.0f);
    EXPECT_NEAR(m.monthly_payment, 959.28f, 0.005f);
    EXPECT_NEAR(m.working_balance, 1964.82f, 0.02f);
    EXPECT_NEAR(m.working_total, 9546.55f, 0.02f);
    EXPECT_EQ(m.all_funds, 12) << "the month counter";
    EXPECT_TRUE(has_result_line("  House - Withdraw $40,000.00 for down payment."));
    EXPECT_TRUE(has_result_line("  House - $160,000.00 loan - withdraw $11,511.38 for monthly payments - "
                         "principal=$1,964.82 interest=$9,546.55"));
    EXPECT_TRUE(has_result_line("     Total Principal=1964.82    "));
    EXPECT_NEAR(g_accounts[0].balance, 100000.0f - 40000.0f - 11511.37f, 0.02f);
    EXPECT_NEAR(g_year_interest_paid, 9546.55f, 0.02f);
    EXPECT_NEAR(g_year_principal, 1964.82f, 0.02f);
    EXPECT_NEAR(g_year_loan_payoffs, 40000.0f + 11511.37f, 0.02f) << "the down payment and the payments";
    EXPECT_NEAR(g_debt_total, 160000.0f - 1964.82f, 0.02f);
    EXPECT_NEAR(g_asset_total, 160000.0f - 1964.82f, 0.02f);
    EXPECT_NEAR(g_equity_total, 40000.0f + 1964.82f, 0.02f);
    // Net worth falls only by the interest: 100,000 in cash became 48,488.62 in cash and 41,964.82 of equity.
    EXPECT_NEAR(net_worth(), 100000.0f - 9546.55f, 0.05f);
}

TEST_F(LoanYearTest, AnAcceleratedPaymentFallsToZeroAndStays) {
    use_accounts({{"Cash", INV, 100000, 0}, {"House Equity", EQU, 0, 0}});
    EventRecord& m = add_mortgage(95.0f);
    m.special = 3;
    m.accel_payment_now = 100.0f;
    g_event_extensions[0].accel_yearly_change = -150.0f;
    run_year(m, 60.0f);
    // Twelve extra payments of 100 repay 1,200 more, and the interest they save (about 33) on top.
    float repaid = m.working_balance;   // copied: the record's fields are packed
    EXPECT_GT(repaid, 1964.82f + 1200.0f);
    EXPECT_LT(repaid, 1964.82f + 1250.0f);
    EXPECT_FLOAT_EQ(m.accel_payment_now, 0.0f);
    run_year(m, 61.0f);
    EXPECT_FLOAT_EQ(m.accel_payment_now, 0.0f);
    float second_year = m.working_balance - repaid;
    EXPECT_LT(second_year, 2200.0f) << "the second year has no extra payment";
}

// Property taxes of 4,000 a year, drawn from Cash. In a first year of half a year the plain tax is 4,000 x 0.5 =
// 2,000.00; in later years 4,000.00. Grown by inflation (3 % at 60, 4 % at 61), the tax at 62 is
// 4,000 x 1.03 x 1.04 = 4,284.80, and at 60, the mortgage's first year, it is the plain 2,000.00.
TEST_F(LoanYearTest, PropertyTaxesPlainAndGrownByInflation) {
    struct Case {
        int16_t grown;
        float age, fraction, tax;
        const char* line;
    } const cases[] = {
        {0, 60.0f, 0.5f, 2000.00f, "  Withdraw $2,000.00 for property taxes"},
        {0, 62.0f, 1.0f, 4000.00f, "  Withdraw $4,000.00 for property taxes"},
        {1, 60.0f, 0.5f, 2000.00f, "  Withdraw $2,000.00 for property taxes"},
        {1, 62.0f, 1.0f, 4284.80f, "  Withdraw $4,284.80 for property taxes"},
    };
    for (const Case& c : cases) {
        use_accounts({{"Cash", INV, 100000, 0}, {"House Equity", EQU, 0, 0}});
        g_inflation_by_age[60] = 3.0f;
        g_inflation_by_age[61] = 4.0f;
        EventRecord& m = add_mortgage(95.0f);
        m.property_taxes = 4000.0f;
        m.subtype = c.grown;
        if (c.age > 60.0f) {
            run_year(m, 60.0f);
            run_year(m, 61.0f);
        }
        clear_result_lists();
        const float cash = g_accounts[0].balance;
        const float property_taxes = g_year_property_taxes, taxes = g_year_taxes_total;
        run_year(m, c.age, c.fraction);
        EXPECT_TRUE(has_result_line(c.line)) << c.line;
        EXPECT_NEAR(g_year_property_taxes - property_taxes, c.tax, 0.005f) << c.line;
        EXPECT_NEAR(g_year_taxes_total - taxes, c.tax, 0.005f) << c.line;
        // Cash pays the tax besides the year's mortgage payments, whose line names them.
        const float payments = m.monthly_payment * 12.0f * c.fraction;
        EXPECT_NEAR(cash - g_accounts[0].balance, c.tax + payments + (c.age == 60.0f ? 40000.0f : 0.0f), 0.05f)
            << c.line;
    }
    g_inflation_by_age[60] = g_inflation_by_age[61] = 0.0f;
}

// At a rate of 0 the payment is the plain share P / n = 12,000 / 12 = 1,000. A negative rate takes the payment
// formula as any other: -1 % a year is r = -0.00083333 a month, (1 + r)^12 = 0.9900457, 1 - 1 / 0.9900457 =
// -0.0100543, and 12,000 x r / -0.0100543 = 994.59. Either way the year stays finite.
TEST_F(LoanYearTest, AZeroOrNegativeRateRepaysThePlainShare) {
    for (float rate : {0.0f, -1.0f}) {
        use_accounts({{"Cash", INV, 0, 0}});
        EventRecord& loan = add_event(EVENT_LOAN, LOAN_PLAIN, "Car");
        loan.amount = 12000.0f;
        loan.interest_rate = rate;
        loan.term_years = 1;
        loan.end_age = 61.0f;
        loan.rate_or_age = 70.0f;
        loan.account = 100;
        loan.payment_account = 100;
        loan.payment_account_chosen = ACCOUNT_CHOSEN_MARK;
        run_year(loan, 60.0f);
        EXPECT_NEAR(loan.monthly_payment, rate == 0.0f ? 1000.0f : 994.59f, 0.01f) << rate;
        EXPECT_TRUE(std::isfinite(loan.working_balance)) << rate;
        EXPECT_TRUE(std::isfinite(loan.working_total)) << rate;
        if (rate == 0.0f) {
            EXPECT_FLOAT_EQ(loan.working_balance, 12000.0f);
            EXPECT_FLOAT_EQ(loan.working_total, 0.0f);
            EXPECT_TRUE(has_result_line("  Car - Deposit $12,000.00 to Cash from loan"));
            EXPECT_TRUE(has_result_line("  Car - $12,000.00 loan - withdraw $12,000.00 for monthly payments - "
                                 "principal=$12,000.00 interest=$0.00"));
            EXPECT_FLOAT_EQ(g_accounts[0].balance, 0.0f);
            EXPECT_FLOAT_EQ(g_debt_total, 0.0f);
            clear_result_lists();
            run_year(loan, 61.0f);
            EXPECT_EQ(loan.one_time, 1) << "paid off at its payoff age";
            EXPECT_TRUE(has_result_line("    Total Principal=$12,000.00 Total Interest=$0.00"));
            EXPECT_EQ(lines_containing("Paid off loan"), 0) << "nothing was left to pay";
        }
    }
}

// The month that pays the card off charges no interest, and counts none as paid; what the year paid is all in
// the year's withdrawals and the debt total ends at 0.
TEST_F(LoanYearTest, CreditCardMonths) {
    struct Case {
        float debt, purchases;
        float paid, interest, total_purchases;
        const char* payment_line;
    };
    const Case cases[] = {
        // 1,200 x 18 % x 30/365 = 17.75 in month 1; the 717.75 left is below two payments: paid in month 2.
        {1200, 0, 1217.75f, 17.75f, 0, "  Card - Withdraw $1,217.75 for credit card payment."},
        // 1,300 after the first purchases: interest 19.23, 819.23 left, 919.23 with the next purchases.
        {1200, 100, 1419.23f, 19.23f, 200, "  Card - Withdraw $1,419.23 for credit card payment."},
        // Below twice the payment: paid in the first month, no interest.
        {900, 0, 900.0f, 0.0f, 0, "  Card - Withdraw $900.00 for credit card payment."},
    };
    for (const Case& c : cases) {
        use_accounts({{"Cash", INV, 5000, 0}});
        EventRecord& card = add_event(EVENT_LOAN, LOAN_CREDIT_CARD, "Card");
        card.amount = c.debt;
        card.monthly_payment = 500.0f;
        card.interest_rate = 18.0f;
        card.property_taxes = c.purchases;
        card.rate_or_age = 121.0f;
        card.account = 100;
        card.term_years = ACCOUNT_CHOSEN_MARK;
        run_year(card, 60.0f);
        EXPECT_FLOAT_EQ(card.working_amount, 0.0f) << c.payment_line;
        EXPECT_NEAR(g_year_interest_paid, c.interest, 0.006f) << c.payment_line;
        EXPECT_NEAR(card.working_total, c.interest, 0.006f) << c.payment_line;
        EXPECT_NEAR(g_year_withdrawals, c.paid, 0.006f) << c.payment_line;
        EXPECT_FLOAT_EQ(card.working_balance, c.total_purchases) << c.payment_line;
        EXPECT_NEAR(g_debt_total, 0.0f, 0.001f) << c.payment_line;
        EXPECT_NEAR(g_accounts[0].balance, 5000.0f - c.paid, 0.006f) << c.payment_line;
        EXPECT_TRUE(has_result_line(c.payment_line));
        EXPECT_TRUE(has_result_line("       Accumulated debt = $0.00")) << c.payment_line;
    }
}

TEST_F(LoanYearTest, AReverseMortgageAndItsLineKeepTheDebtTotal) {
    for (int line_only : {0, 1}) {
        use_accounts({{"Cash", INV, 10000, 0}});
        EventRecord& rm = add_event(EVENT_LOAN, LOAN_REVERSE_MORTGAGE, "Rev");
        rm.down_payment = 5000.0f;             // lump sum
        rm.monthly_payment = 50000.0f;         // line of credit
        rm.property_taxes = 1000.0f;           // monthly payout
        rm.interest_rate = 6.0f;
        rm.rate_or_age = 12.0f;                // yearly growth of the available credit
        rm.account = 100;
        rm.term_years = ACCOUNT_CHOSEN_MARK;
        g_event_extensions[0].line_is_heloc = static_cast<int16_t>(line_only);
        g_event_extensions[0].monthly_fees_in_loan = 1;
        rm.selling_expense_pct = 10.0f;        // monthly fee
        run_year(rm, 60.0f);
        const char* what = line_only ? "line of credit" : "reverse mortgage";
        EXPECT_FLOAT_EQ(rm.working_balance, 17000.0f) << what;
        EXPECT_NEAR(g_debt_total, rm.working_amount, 0.01f) << what;
        float credit = line_only ? 45000.0f : 50000.0f;
        EXPECT_NEAR(rm.accel_payment_now, credit * std::pow(1.01f, 12.0f), 1.0f) << what;
        if (line_only) {
            // The line's interest is paid from the account, not added to its debt.
            EXPECT_FLOAT_EQ(rm.working_amount, 5000.0f + 12000.0f + 120.0f) << what;
            EXPECT_NEAR(g_accounts[0].balance, 10000.0f + 17000.0f - rm.working_total, 0.01f) << what;
            EXPECT_EQ(lines_containing("Deposited"), 0) << what;
        } else {
            float debt = rm.working_amount;
            EXPECT_GT(debt, 17120.0f) << what << ": the interest joins the debt";
            EXPECT_FLOAT_EQ(g_accounts[0].balance, 27000.0f) << what;
            EXPECT_TRUE(has_result_line("  Rev - Deposited $17,000.00 to Cash.")) << what;
        }
    }
}

// A reverse mortgage on a property that is never sold (sell age 0) pays out; only a sell age that is reached
// closes it. 12 months of 1,000 payout at 0 % interest put 12,000 into Cash.
TEST_F(LoanYearTest, AReverseMortgageClosesOnlyWhenItsPropertyIsSold) {
    struct Case {
        float sell_age;
        int closed;
    } cases[] = {{0.0f, 0}, {75.0f, 0}, {60.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sell_age);
        use_accounts({{"Cash", INV, 0, 0}, {"House Equity", EQU, 0, 0}});
        EventRecord& m = add_mortgage(c.sell_age);
        m.start_age = 40.0f;
        m.end_age = 55.0f;
        EventRecord& rm = add_event(EVENT_LOAN, LOAN_REVERSE_MORTGAGE, "Rev");
        rm.assigned_mortgage_id = m.event_id;
        rm.property_taxes = 1000.0f;   // monthly payout
        rm.account = 100;
        rm.term_years = ACCOUNT_CHOSEN_MARK;
        run_year(rm, 60.0f);
        EXPECT_EQ(rm.one_time, c.closed);
        EXPECT_EQ(is_assigned_mortgage_sold(slot_of(rm)), c.closed);
        EXPECT_FLOAT_EQ(g_accounts[0].balance, c.closed ? 0.0f : 12000.0f);
        EXPECT_FLOAT_EQ(rm.working_balance, c.closed ? 0.0f : 12000.0f);
    }
}

TEST_F(LoanYearTest, AHelocsFeesStayInTheDebtTotalUntilItsPayoff) {
    use_accounts({{"Cash", INV, 0, 0}});
    EventRecord& heloc = add_event(EVENT_LOAN, LOAN_HELOC, "Line");
    heloc.amount = 50000.0f;
    heloc.property_taxes = 10.0f;   // daily draw
    heloc.term_years = 10;
    heloc.special = 5;
    heloc.rate_or_age = 120.0f;
    heloc.account = 100;
    heloc.payment_account_chosen = ACCOUNT_CHOSEN_MARK;
    g_event_extensions[0].monthly_fee = 5.0f;
    run_year(heloc, 60.0f);
    EXPECT_FLOAT_EQ(g_accounts[0].balance, 3650.0f);
    EXPECT_FLOAT_EQ(heloc.working_amount, 3650.0f + 12 * 5.0f);
    EXPECT_FLOAT_EQ(g_debt_total, heloc.working_amount);
    EXPECT_TRUE(has_result_line("  Line - Deposited $3,650.00 to Cash."));

    heloc.end_age = 61.0f;
    run_year(heloc, 61.0f);
    EXPECT_EQ(heloc.one_time, 1);
    EXPECT_FLOAT_EQ(heloc.working_amount, 0.0f);
    EXPECT_NEAR(g_debt_total, 0.0f, 0.01f);
}

// A property sold unpaid: value and selling expenses booked, what is owed paid off, and the reverse mortgage on
// it paid off and ended at the sell age + 1. Net worth falls by the selling expenses alone.
TEST_F(LoanYearTest, AMortgageSoldBeforeItIsPaid) {
    use_accounts({{"Cash", INV, 400000, 0}, {"House Equity", EQU, 0, 0}});
    EventRecord& m = add_mortgage(62.0f);
    m.selling_expense_pct = 6.0f;
    EventRecord& rm = add_event(EVENT_LOAN, LOAN_REVERSE_MORTGAGE, "Rev");
    rm.start_age = 50.0f;
    rm.assigned_mortgage_id = m.event_id;
    rm.working_amount = 10000.0f;
    rm.run_state = 1;
    g_debt_total += 10000.0f;
    run_year(m, 60.0f);
    run_year(m, 61.0f);
    float owed = 160000.0f - m.working_balance;
    float before = net_worth();
    clear_result_lists();
    run_year(m, 62.0f);
    EXPECT_EQ(m.run_state, 2);
    EXPECT_EQ(m.run_flag, 1);
    EXPECT_EQ(m.one_time, 1);
    EXPECT_FLOAT_EQ(m.working_amount, 0.0f);
    EXPECT_TRUE(has_result_line("  House - Sold property for $200,000.00"));
    EXPECT_TRUE(has_result_line("     Selling expenses = $12,000.00"));
    EXPECT_TRUE(has_result_line("       Deposited $188,000.00 to Cash"));
    EXPECT_EQ(lines_containing("   Paid off mortgage with $15"), 1) << owed;
    EXPECT_TRUE(has_result_line("  Rev - Paid off reverse mortgage debt with $10,000.00"));
    EXPECT_FLOAT_EQ(rm.end_age, 63.0f);
    EXPECT_FLOAT_EQ(rm.working_value, 200000.0f);
    EXPECT_NEAR(g_debt_total, 0.0f, 0.05f);
    EXPECT_NEAR(g_asset_total, 0.0f, 0.05f);
    EXPECT_NEAR(g_equity_total, 0.0f, 0.05f);
    EXPECT_NEAR(net_worth(), before - 12000.0f, 0.1f);
    EXPECT_NEAR(g_accounts[0].balance, 400000.0f - 40000.0f - 2 * 11511.37f + 188000.0f - owed - 10000.0f, 0.1f);
}

// The sale's proceeds count in the net-worth part of the account they go to: sold into a named retirement
// account, they raise the retirement total and leave the investment total as it was.
TEST_F(LoanYearTest, SaleProceedsCountInTheTypeOfTheirAccount) {
    use_accounts({{"Cash", INV, 10000, 0}, {"House Equity", EQU, 0, 0}, {"IRA", ACCOUNT_RETIREMENT_SAVINGS, 400000, 0}});
    EventRecord& m = add_mortgage(61.0f);
    m.selling_expense_pct = 6.0f;
    m.payment_account = 102;
    run_year(m, 60.0f);
    const float investment = g_investment_total, retirement = g_retirement_total, ira = g_accounts[2].balance;
    clear_result_lists();
    run_year(m, 61.0f);
    ASSERT_TRUE(has_result_line("       Deposited $188,000.00 to IRA"));
    EXPECT_FLOAT_EQ(g_investment_total, investment);
    EXPECT_NEAR(g_retirement_total - retirement, g_accounts[2].balance - ira, 0.05f);
}

// A loan that bought equity is sold into the named payment account; what is still owed leaves the debt total.
TEST_F(LoanYearTest, ALoanSoldWithItsEquity) {
    use_accounts({{"Cash", INV, 10000, 0}, {"Business", EQU, 0, 0}});
    EventRecord& loan = add_event(EVENT_LOAN, LOAN_PLAIN, "Biz");
    loan.amount = 10000.0f;
    loan.interest_rate = 6.0f;
    loan.term_years = 5;
    loan.end_age = 65.0f;
    loan.rate_or_age = 62.0f;
    loan.account = 101;
    loan.payment_account = 100;
    loan.payment_account_chosen = ACCOUNT_CHOSEN_MARK;
    run_year(loan, 60.0f);
    EXPECT_TRUE(has_result_line("  Biz - Transfer $10,000.00 to Business from loan"));
    run_year(loan, 61.0f);
    float before = net_worth();
    clear_result_lists();
    run_year(loan, 62.0f);
    EXPECT_TRUE(has_result_line("  Biz - Sold equity for $10,000.00"));
    EXPECT_TRUE(has_result_line("      Deposited $10,000.00 to Cash"));
    EXPECT_EQ(lines_containing("    Paid off loan with "), 1);
    EXPECT_FLOAT_EQ(g_accounts[1].balance, 0.0f);
    EXPECT_NEAR(g_debt_total, 0.0f, 0.01f);
    EXPECT_NEAR(net_worth(), before, 0.05f);
    EXPECT_EQ(loan.run_state, 2);
}

// A whole run with the temp files written: a mortgage, a credit card and a transfer paying down a line of
// credit, with their rows in bigfile.tmp.
TEST(LoansInARun, ARunWritesTheirLinesAndRows) {
    std::string folder = start_run_test();
    g_scenario_settings.end_age = 63.0f;
    int cash = add_test_account("Cash", ACCOUNT_INVESTMENT_SAVINGS, 300000, 0);
    g_scenario_settings.initial_investment_savings = 300000;
    int equity = add_test_account("House Equity", ACCOUNT_EQUITY, 0, 0);
    int cash_id = g_accounts[cash].account_id;
    int house = add_test_event(EVENT_MORTGAGE, 60, 90, 200000, "House");
    EventRecord& m = g_events[house];
    m.down_payment = 40000.0f;
    m.interest_rate = 6.0f;
    m.term_years = 30;
    m.rate_or_age = 95.0f;
    m.account = 0;   // the down payment is withdrawn
    m.equity_account = static_cast<int16_t>(g_accounts[equity].account_id);
    m.payment_account = static_cast<int16_t>(cash_id);
    m.payment_account_chosen = ACCOUNT_CHOSEN_MARK;
    int card = add_test_event(EVENT_LOAN, 60, 90, 1200, "Card");
    g_events[card].subtype = LOAN_CREDIT_CARD;
    g_events[card].monthly_payment = 500.0f;
    g_events[card].interest_rate = 18.0f;
    g_events[card].rate_or_age = 121.0f;
    int line = add_test_event(EVENT_LOAN, 60, 90, 0, "Home Line");
    g_events[line].subtype = LOAN_REVERSE_MORTGAGE;
    g_events[line].down_payment = 3000.0f;
    g_events[line].monthly_payment = 20000.0f;
    g_event_extensions[line].line_is_heloc = 1;
    int repay = add_test_event(EVENT_TRANSFER, 61, 62, 2000, "Repay");
    g_events[repay].from_account = static_cast<int16_t>(cash_id);
    g_events[repay].account = LINE_OF_CREDIT_KEY;
    g_event_count = 4;
    ASSERT_EQ(run_scenario(nullptr, RUN_MODE_LIST), 1);
    int payments = 0, card_lines = 0, repaid = 0;
    for (const std::string& text : results_list_lines()) {
        if (text.find("  House - $160,000.00 loan - withdraw $11,511.3") == 0) ++payments;
        if (text == "  Card - Withdraw $1,217.75 for credit card payment.") ++card_lines;
        if (text == "  Repay  Transfer $2,000.00 from Cash to your Line of Credit ") ++repaid;
    }
    EXPECT_EQ(payments, 3) << "ages 60 to 62; the end age closes the run";
    EXPECT_EQ(card_lines, 1);
    EXPECT_EQ(repaid, 1) << "the line owed the 3,000 lump sum: 2,000 at 61, the last 1,000 at 62";
    const EventRecord* credit_line = nullptr;   // the run sorted the event table
    for (int i = 0; i < g_event_count; ++i) {
        if (std::string(g_events[i].name) == "Home Line") credit_line = &g_events[i];
    }
    ASSERT_NE(credit_line, nullptr);
    EXPECT_FLOAT_EQ(credit_line->working_amount, 0.0f);
    EXPECT_FLOAT_EQ(credit_line->accel_payment_now, 20000.0f);
    std::string big = data_file_text(folder, "bigfile.tmp");
    EXPECT_NE(big.find("60.0\tHouse Down Payment\t106\t     40000.00\t2\n"), std::string::npos);
    EXPECT_NE(big.find("60.0\tCredit Card: Card payment\t106\t      1217.75\t0\n"), std::string::npos);
    EXPECT_NE(big.find("61.0\tAccount: From Cash\t4\t      2000.00\t5\n"), std::string::npos);
    EXPECT_EQ(last_line_of(big), "Dooone");
}

}  // namespace
