// The arithmetic of the analysis calculators, in single precision step by step: taxes and inflation on an
// investment, the accelerated mortgage against investing the extra payments, an amount grown by inflation
// between two ages, and the trade-off options' end amounts.
#pragma once
#include <cstdint>

// Taxes, inflation and an investment: amount A invested for Y years at R percent a year, the gain taxed every
// year at T percent, deflated at I percent.
struct TaxInflationResult {
    float after_tax_rate;   // r, percent
    float end_value;        // W
    float todays_value;     // V, W in today's money
    float average_real_rate;  // (V - A) / A x 100 / Y: the real gain spread evenly over the years
};
TaxInflationResult compute_tax_inflation(float amount, std::int32_t years, float return_rate, float tax_rate,
                                         float inflation_rate);

// The accelerated mortgage: loan L over Y years at R percent a year, YL years still to pay, X0 added to the
// monthly payment from the first month still to pay and D added to that every year; the extra payments
// invested monthly at Ri percent instead, the yearly gain taxed at Tx percent, deflated at If percent.
struct AccelInputs {
    float amount, rate, extra_payment, yearly_increase;
    std::int32_t years, years_left;
    float invest_rate, invest_tax_rate, invest_inflation_rate;
};
struct AccelResult {
    float monthly_rate;       // R / 12 / 100
    float payment;            // P, the level monthly payment
    float interest;           // S1, the existing mortgage's interest
    float accel_interest;     // S2, the accelerated mortgage's interest
    std::int32_t payoff_month;  // M, the month the accelerated balance reached 0 (at most 12 x Y)
    std::int32_t invest_years;  // Yi, M / 12 in whole years
    float invest_value;       // V, the invested extra payments after tax and inflation
};
// The month walk of both mortgages (payment years, interests).
AccelResult walk_accelerated_mortgage(const AccelInputs& in);
// The investment comparison over result.invest_years, stored in result.invest_value.
void compare_accelerated_investment(const AccelInputs& in, AccelResult& result);

// An amount grown by rate percent once for every whole age from the start age's whole part up to, not
// including, the end age's whole part.
float inflate_amount(float start_age, float end_age, float amount, float rate);
