// Loan payments and one year of amortisation against published and hand-checkable figures.
#include "planner/model/loan_math.h"

#include <gtest/gtest.h>

#include <cstring>

#include <cmath>

namespace {

// Published monthly payments. The float32 arithmetic with whole-number terms (months cut to whole numbers,
// the power by repeated multiplication) reproduces every one of them to the cent.
TEST(LoanMath, PaymentsMatchPublishedFigures) {
    struct Case {
        float principal, yearly_percent, months, payment;
    } cases[] = {
        {200000.0f, 6.0f, 360.0f, 1199.10f},
        {200000.0f, 7.5f, 180.0f, 1854.02f},
        {2500.0f, 8.24f, 12.0f, 217.75f},
        {200000.0f, 8.0f, 360.0f, 1467.53f},  // the Mortgage Calculator's own example
    };
    for (const Case& c : cases) {
        float payment = compute_loan_payment(c.principal, monthly_loan_rate(c.yearly_percent), c.months);
        EXPECT_NEAR(payment, c.payment, 0.005f) << c.principal << " at " << c.yearly_percent << " %";
    }
}

TEST(LoanMath, FirstMonthOfSmallLoanSplitsAsPublished) {
    float rate = monthly_loan_rate(8.24f);
    float payment = compute_loan_payment(2500.0f, rate, 12.0f);
    float interest = 2500.0f * rate;
    EXPECT_NEAR(interest, 17.17f, 0.005f);
    EXPECT_NEAR(payment - interest, 200.58f, 0.005f);
}

TEST(LoanMath, PeriodCountIsCutToWholePeriods) {
    EXPECT_NEAR(compute_loan_payment(100000.0f, 0.005f, 360.0f), 599.55f, 0.005f);
    EXPECT_EQ(compute_loan_payment(100000.0f, 0.005f, 360.9f), compute_loan_payment(100000.0f, 0.005f, 360.0f));
    // Fewer than one period pays like one period: principal plus one period's interest.
    EXPECT_NEAR(compute_loan_payment(1000.0f, 0.01f, 0.0f), 1010.0f, 0.001f);
    EXPECT_EQ(compute_loan_payment(1000.0f, 0.01f, 0.5f), compute_loan_payment(1000.0f, 0.01f, 1.0f));
}

// One period, or fewer, repays the principal with one period's interest, to the cent: 50,000 at 7 % a year
// (0.07 / 12 = 0.0058333 a month) pays 50,000 x 1.0058333 = 50,291.67; 1,000 at 1 % pays 1,010.00.
TEST(LoanMath, OnePeriodPaysPrincipalAndOnePeriodsInterest) {
    for (float periods : {0.0f, 0.5f, 1.0f}) {
        EXPECT_NEAR(compute_loan_payment(50000.0f, monthly_loan_rate(7.0f), periods), 50291.67f, 0.005f) << periods;
        EXPECT_NEAR(compute_loan_payment(1000.0f, 0.01f, periods), 1010.0f, 0.005f) << periods;
    }
    // Two periods still take the quotient: 1,000 at 1 % pays 1,000 x 0.01 / (1 - 1 / 1.0201) = 507.51.
    EXPECT_NEAR(compute_loan_payment(1000.0f, 0.01f, 2.0f), 507.51f, 0.005f);
}

TEST(LoanMath, PowerByRepeatedMultiplicationNeverGivesOne) {
    EXPECT_EQ(raise_to_power(2.0f, 0), 2.0f);
    EXPECT_EQ(raise_to_power(2.0f, 1), 2.0f);
    EXPECT_EQ(raise_to_power(2.0f, -3), 2.0f);
    EXPECT_EQ(raise_to_power(2.0f, 3), 8.0f);
}

// A negative rate pays less than the principal over the periods, by the same quotient as a positive one:
// 1,200 at -1 % a month over 12: 0.99^12 = 0.886385, 1 - 1 / 0.886385 = -0.128178, -12 / -0.128178 = 93.62;
// 100,000 at -0.5 % over 360: 0.995^360 = 0.164555, 1 - 1 / 0.164555 = -5.077013, -500 / -5.077013 = 98.48.
TEST(LoanMath, NegativeRateTakesTheQuotient) {
    struct Case {
        float principal, rate, periods, payment;
    } cases[] = {
        {1200.0f, -0.01f, 12.0f, 93.62f},
        {100000.0f, -0.005f, 360.0f, 98.48f},
        {1200.0f, -0.01f, 1.0f, 1188.0f},   // one period: the principal less one period's 1 %
        {1200.0f, -1.0f, 12.0f, 100.0f},    // a rate that takes everything spreads the principal
    };
    for (const Case& c : cases) EXPECT_NEAR(compute_loan_payment(c.principal, c.rate, c.periods), c.payment, 0.005f) << c.rate;
}

// No rate (or one of no size in float) spreads the principal evenly instead of dividing zero by zero.
TEST(LoanMath, ZeroRateGivesPrincipalOverPeriods) {
    struct Case {
        float principal, rate, periods, payment;
    } cases[] = {
        {1200.0f, 0.0f, 12.0f, 100.0f},
        {1200.0f, 1e-9f, 12.0f, 100.0f},
        {1200.0f, 0.0f, 0.0f, 1200.0f},
        {1200.0f, 0.0f, -5.0f, 1200.0f},
    };
    for (const Case& c : cases) {
        float payment = compute_loan_payment(c.principal, c.rate, c.periods);
        EXPECT_TRUE(std::isfinite(payment));
        EXPECT_FLOAT_EQ(payment, c.payment) << c.rate << " over " << c.periods;
    }
    float interest = -1.0f;
    float repaid = amortize_one_year(1200.0f, 0.0f, 0.0f, interest, 12.0f, 0.0f);
    EXPECT_FLOAT_EQ(repaid, 1200.0f);
    EXPECT_EQ(interest, 0.0f);
}

// First year of 200,000 at 6 % over 30 years: 12 payments of 1,199.10 are 14,389.21, of which 11,933.19 is
// interest and 2,456.03 principal.
TEST(LoanMath, FirstYearOfMortgage) {
    float rate = monthly_loan_rate(6.0f);
    float interest = 0.0f;
    float principal = amortize_one_year(200000.0f, 0.0f, rate, interest, 360.0f, 0.0f);
    EXPECT_NEAR(principal, 2456.03f, 0.02f);
    EXPECT_NEAR(interest, 11933.19f, 0.02f);
    // The second year goes on from what the first repaid, with the payment of the full loan.
    float interest_2 = 0.0f;
    float principal_2 = amortize_one_year(200000.0f, principal, rate, interest_2, 360.0f, 0.0f);
    EXPECT_NEAR(principal_2 + interest_2, 12.0f * compute_loan_payment(200000.0f, rate, 360.0f), 0.05f);
    EXPECT_GT(principal_2, principal);
}

TEST(LoanMath, RepaidLoanPaysOneWholePaymentAsPrincipal) {
    float rate = monthly_loan_rate(6.0f);
    float payment = compute_loan_payment(10000.0f, rate, 24.0f);
    float interest = -1.0f;
    EXPECT_FLOAT_EQ(amortize_one_year(10000.0f, 10000.0f, rate, interest, 24.0f, 25.0f), payment + 25.0f);
    EXPECT_EQ(interest, 0.0f);
}

// The month that pays the loan off is not capped: the year returns more than was owed and stops there.
TEST(LoanMath, LastYearRepaysMoreThanTheBalanceLeft) {
    float payment = compute_loan_payment(1000.0f, 0.01f, 12.0f);
    float interest = 0.0f;
    float principal = amortize_one_year(1000.0f, 0.0f, 0.01f, interest, 12.0f, 500.0f);
    float month_1 = payment - 10.0f + 500.0f;
    float month_2_interest = (1000.0f - month_1) * 0.01f;
    EXPECT_NEAR(interest, 10.0f + month_2_interest, 0.001f);
    EXPECT_NEAR(principal, 2.0f * payment + 1000.0f - 10.0f - month_2_interest, 0.01f);
    EXPECT_GT(principal, 1000.0f);
}

// 100,000 at 0.5 % a month over 360 months pays 599.55 a month.
TEST(LoanMath, ExtraPaymentWindows) {
    struct Case {
        int32_t first, last;
        float extra;
        int32_t extra_from;
        float principal;
        int32_t months;
        float interest;
    };
    const Case cases[] = {
        {0, 0, 0.0f, 0, 99.55f, 1, 500.00f},        // the first month alone
        {0, 11, 0.0f, 0, 1228.01f, 12, 5966.60f},   // the first year, as amortize_one_year gives it
        {359, 359, 0.0f, 0, 596.47f, 1, 2.98f},     // the last month repays what is left
        {360, 360, 0.0f, 0, 0.0f, 0, 0.0f},         // after the loan: nothing, no payment
        {0, -1, 0.0f, 0, 0.0f, 0, 0.0f},            // an empty window
        {121, 121, 500.0f, 0, 655.23f, 1, 3.28f},   // 500 more a month from the start ends it in month 121
        {122, 122, 500.0f, 0, 0.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        int32_t months = -1;
        float interest = -1.0f;
        float principal = amortize_with_extra_payment(100000.0f, 0.005f, 360, c.first, c.last, c.extra,
                                                      c.extra_from, &months, &interest);
        EXPECT_NEAR(principal, c.principal, 0.006f) << c.first << ".." << c.last;
        EXPECT_EQ(months, c.months) << c.first << ".." << c.last;
        EXPECT_NEAR(interest, c.interest, 0.006f) << c.first << ".." << c.last;
    }
    float interest = 0.0f;
    EXPECT_NEAR(amortize_one_year(100000.0f, 0.0f, 0.005f, interest, 360.0f, 0.0f), 1228.01f, 0.006f);
    EXPECT_NEAR(interest, 5966.60f, 0.006f);
}

// The month-by-month walk gives each month what a call for that month alone gives, to the bit, over 600 months,
// with and without an extra payment.
TEST(LoanMath, MonthWalkMatchesSingleMonthCalls) {
    struct Case {
        float balance, rate;
        int32_t periods;
        float extra;
        int32_t extra_from;
    };
    const Case cases[] = {
        {100000.0f, 0.005f, 360, 0.0f, 0},
        {95069.85f, monthly_loan_rate(6.0f), 360, 0.0f, 0},
        {250000.0f, monthly_loan_rate(7.25f), 600, 0.0f, 0},
        {100000.0f, 0.005f, 360, 500.0f, 24},
    };
    for (const Case& c : cases) {
        LoanMonthWalk walk = start_loan_walk(c.balance, c.rate, c.periods, c.extra, c.extra_from);
        for (int32_t m = 0; m < 600; ++m) {
            int32_t months = 0, paid = 0;
            float interest = 0.0f, walked_interest = 0.0f;
            float alone = amortize_with_extra_payment(c.balance, c.rate, c.periods, m, m, c.extra, c.extra_from,
                                                      &months, &interest);
            float walked = walk_loan_month(walk, &walked_interest, &paid);
            ASSERT_EQ(std::memcmp(&alone, &walked, sizeof alone), 0) << c.balance << " month " << m;
            ASSERT_EQ(paid, months) << c.balance << " month " << m;
            ASSERT_EQ(std::memcmp(&interest, &walked_interest, sizeof interest), 0) << c.balance << " month " << m;
        }
    }
}

}  // namespace
