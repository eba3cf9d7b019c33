// The analysis calculators' arithmetic: worked figures in single precision step by step, with the standard
// (double precision) figure beside where the two part.
#include "planner/calculators/analysis_math.h"
#include "planner/calculators/calculator_input.h"
#include "planner/calculators/effective_rate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string fixed(double value, const char* format = "%.4f") {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

TEST(EffectiveRate, CompoundsTheNominalRateInSinglePrecision) {
    struct Case {
        float nominal;
        int periods;
        const char* shown;    // "%-8.4f"
        double standard;      // (1 + n / 100 / p)^p - 1 in double, percent
    } cases[] = {
        {12.0f, 12, "12.6825 ", 12.682503},
        {8.0f, 4, "8.2432  ", 8.243216},
        {6.0f, 365, "6.1834  ", 6.183131},   // the float product drifts from 6.1831
        {3.75f, 365, "3.8217  ", 3.820996},  // and from 3.8210
        {6.0f, 1, "6.0000  ", 6.0},
        {8.0f, 0, "8.0000  ", 8.0},          // no periods: the nominal rate, no division
        {8.0f, -3, "8.0000  ", 8.0},
    };
    for (const Case& c : cases) {
        float rate = compute_effective_rate(c.nominal, c.periods);
        EXPECT_EQ(fixed(rate, "%-8.4f"), c.shown) << c.nominal << " x " << c.periods;
        if (c.periods > 0) {
            double standard = (std::pow(1.0 + c.nominal / 100.0 / c.periods, c.periods) - 1.0) * 100.0;
            EXPECT_NEAR(standard, c.standard, 1e-5);
        }
    }
}

TEST(TaxInflation, WorkedInvestment) {
    TaxInflationResult r = compute_tax_inflation(10000.0f, 10, 8.0f, 25.0f, 3.0f);
    EXPECT_FLOAT_EQ(r.after_tax_rate, 6.0f);
    EXPECT_EQ(fixed(r.end_value, "%.2f"), "17908.47");      // double: 17,908.48
    EXPECT_EQ(fixed(r.todays_value, "%.2f"), "13325.58");   // double: 13,325.59
    EXPECT_EQ(fixed(r.average_real_rate, "%.2f"), "3.33");  // a simple average
    double standard_real = std::pow(1.06 / 1.03, 10);
    EXPECT_NEAR(10000.0 * std::pow(1.06, 10), 17908.48, 0.005);
    EXPECT_NEAR(10000.0 * standard_real, 13325.59, 0.005);
    EXPECT_NEAR((std::pow(standard_real, 0.1) - 1) * 100, 2.91, 0.005);  // the compounded real rate

    TaxInflationResult one = compute_tax_inflation(10000.0f, 1, 8.0f, 25.0f, 3.0f);
    EXPECT_EQ(fixed(one.end_value, "%.2f"), "10600.00");
    EXPECT_EQ(fixed(one.average_real_rate, "%.2f"), "2.91");

    TaxInflationResult all_tax = compute_tax_inflation(10000.0f, 5, 8.0f, 100.0f, 3.0f);
    EXPECT_FLOAT_EQ(all_tax.end_value, 10000.0f);
    EXPECT_LT(all_tax.todays_value, 10000.0f);
    EXPECT_LT(all_tax.average_real_rate, 0.0f);

    EXPECT_FALSE(std::isfinite(compute_tax_inflation(10000.0f, 999, 1000.0f, 0.0f, 0.0f).end_value));
}

TEST(AcceleratedMortgage, WalksBothMortgagesMonthByMonth) {
    struct Case {
        float amount, rate, extra, increase;
        int years, years_left;
        int payoff_month;
        const char* payment;
        const char* accel_interest;
    } cases[] = {
        {100000.0f, 6.0f, 0.0f, 0.0f, 30, 30, 360, "599.55", nullptr},
        {275000.0f, 7.0f, 0.0f, 0.0f, 20, 20, 240, nullptr, nullptr},   // the balance ends a hair above 0
        {60000.0f, 5.0f, 0.0f, 0.0f, 30, 30, 360, nullptr, nullptr},
        {100000.0f, 6.0f, 200.0f, 25.0f, 30, 30, 156, "599.55", "47167.15"},  // double: 47,167.14
    };
    for (const Case& c : cases) {
        AccelInputs in{c.amount, c.rate, c.extra, c.increase, c.years, c.years_left, 5.0f, 0.0f, 0.0f};
        AccelResult r = walk_accelerated_mortgage(in);
        EXPECT_EQ(r.payoff_month, c.payoff_month) << c.amount;
        if (c.payment) EXPECT_EQ(fixed(r.payment, "%.2f"), c.payment);
        if (c.accel_interest) EXPECT_EQ(fixed(r.accel_interest, "%.2f"), c.accel_interest);
        if (c.extra == 0.0f) EXPECT_FLOAT_EQ(r.interest, r.accel_interest) << "no extra: no savings";
    }
}

TEST(AcceleratedMortgage, InvestingTheExtraPaymentsInstead) {
    struct Case {
        float tax, inflation;
        const char* value;
    } cases[] = {
        {0.0f, 0.0f, "73192.27"},
        {25.0f, 3.0f, "45699.25"},   // deflated by V x (1 - If) every year
    };
    for (const Case& c : cases) {
        AccelInputs in{100000.0f, 6.0f, 200.0f, 25.0f, 30, 30, 5.0f, c.tax, c.inflation};
        AccelResult r = walk_accelerated_mortgage(in);
        ASSERT_EQ(r.invest_years, 13);
        compare_accelerated_investment(in, r);
        EXPECT_EQ(fixed(r.invest_value, "%.2f"), c.value);
    }
    AccelInputs none{100000.0f, 6.0f, 0.0f, 0.0f, 30, 30, 5.0f, 0.0f, 0.0f};
    AccelResult r = walk_accelerated_mortgage(none);
    compare_accelerated_investment(none, r);
    EXPECT_EQ(r.invest_years, 30);
    EXPECT_EQ(r.invest_value, 0.0f);
}

TEST(AcceleratedMortgage, YearsLeftDelayTheExtraPayments) {
    AccelInputs in{100000.0f, 6.0f, 200.0f, 0.0f, 30, 25, 5.0f, 0.0f, 0.0f};
    AccelResult later = walk_accelerated_mortgage(in);
    in.years_left = 30;
    AccelResult at_once = walk_accelerated_mortgage(in);
    EXPECT_GT(later.payoff_month, at_once.payoff_month);
    EXPECT_GT(later.payoff_month, 60) << "the five years already paid count";
    EXPECT_GT(later.accel_interest, at_once.accel_interest);
}

TEST(InflationCalculator, GrowsOncePerWholeYearOfAge) {
    struct Case {
        float start, end, amount, rate;
        const char* result;
    } cases[] = {
        {40.0f, 45.0f, 1000.0f, 4.0f, "1216.65"},
        {40.9f, 41.2f, 1000.0f, 4.0f, "1040.00"},
        {40.2f, 40.9f, 1000.0f, 4.0f, "1000.00"},
        {40.0f, 45.0f, 1000.0f, 0.0f, "1000.00"},
        {40.0f, 45.0f, 1000.0f, -100.0f, "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixed(inflate_amount(c.start, c.end, c.amount, c.rate), "%.2f"), c.result) << c.start;
    EXPECT_FALSE(std::isfinite(inflate_amount(1.0f, 120.0f, 99999999.0f, 100.0f)));
}

TEST(CalculatorInput, LeadingNumbersAreDecimalsOnly) {
    struct Case {
        const char* text;
        float value;
        int found;
    } cases[] = {
        {"12.5abc", 12.5f, 1}, {"  -3", -3.0f, 1}, {"+.5", 0.5f, 1}, {"1e3", 1000.0f, 1}, {"7e", 7.0f, 1},
        {"nan", 0.0f, 0},      {"inf", 0.0f, 0},   {"-infinity", 0.0f, 0}, {"0x1A", 0.0f, 0}, {"1e39", 0.0f, 0},
        {"", 0.0f, 0},         {"abc", 0.0f, 0},   {".", 0.0f, 0},  {"-", 0.0f, 0},
    };
    for (const Case& c : cases) {
        float value = 99.0f;
        EXPECT_EQ(parse_leading_number(c.text, &value), c.found) << c.text;
        EXPECT_EQ(leading_number(c.text), c.value) << c.text;
        if (!c.found) EXPECT_EQ(value, 99.0f) << c.text;
    }
    struct Whole {
        const char* text;
        int value;
    } wholes[] = {{" 30", 30}, {"-5x", -5}, {"12.9", 12}, {"3000000000", 0}, {"-2147483648", -2147483647 - 1},
                  {"x1", 0}, {"", 0}};
    for (const Whole& w : wholes) EXPECT_EQ(leading_whole_number(w.text), w.value) << w.text;
    struct Part {
        float value;
        int whole;
    } parts[] = {{365.9f, 365}, {-2.5f, -2}, {1e30f, 2147483647}, {-1e30f, -2147483647 - 1}, {NAN, 0}};
    for (const Part& p : parts) EXPECT_EQ(whole_part(p.value), p.whole) << p.value;
}
