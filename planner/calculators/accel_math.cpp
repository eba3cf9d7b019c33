// The accelerated mortgage walked month by month against the level one, and its extra payments invested instead.
#include "planner/calculators/analysis_math.h"

#include "planner/model/loan_math.h"

AccelResult walk_accelerated_mortgage(const AccelInputs& in) {
    AccelResult out{};
    float r = static_cast<float>(in.rate * (1.0 / 12.0) * 0.01);
    std::int32_t months = 12 * in.years;
    std::int32_t paid_before = 12 * (in.years - in.years_left);
    float payment = compute_loan_payment(in.amount, r, static_cast<float>(months));
    float b1 = in.amount, b2 = in.amount, s1 = 0.0f, s2 = 0.0f, q = 0.0f;
    float extra = in.extra_payment < 0.0f ? 0.0f : in.extra_payment;
    std::int32_t paid_off = 0;   // the month the accelerated balance reached 0
    for (std::int32_t j = 1; j <= months; ++j) {
        float i1 = r * b1;
        float i2 = r * b2;
        if (b1 != 0.0f) {
            float q1 = payment - i1;
            if (b2 > 0.0f) {
                if (j > paid_before) {
                    q = payment + extra - i2;
                    if (b2 - q < 0.0f) {
                        q = b2;
                        b2 = 0.0f;
                        if (paid_off == 0) paid_off = j;
                    }
                } else {
                    q = payment - i2;
                }
            }
            if (b1 > 0.0f) b1 = b1 - q1;
        }
        if (b2 == 0.0f) {
            q = 0.0f;
        } else {
            b2 = b2 - q;
            if (b1 < 0.0f) b1 = 0.0f;
            if (b2 <= 0.0f) {
                q = q + b2;
                b2 = 0.0f;
                if (paid_off == 0) paid_off = j;
            }
        }
        s1 = s1 + i1;
        s2 = s2 + i2;
        if (j % 12 == 0) {
            if (j > paid_before) extra = extra + in.yearly_increase;
            if (extra < 0.0f) extra = 0.0f;
        }
    }
    out.monthly_rate = r;
    out.payment = payment;
    out.interest = s1;
    out.accel_interest = s2;
    // Still owing a little after the last month (single precision) counts as paid in the last month.
    out.payoff_month = paid_off ? paid_off : months;
    out.invest_years = out.payoff_month / 12;
    return out;
}

void compare_accelerated_investment(const AccelInputs& in, AccelResult& result) {
    float value = 0.0f, gain = 0.0f;
    float extra = in.extra_payment < 0.0f ? 0.0f : in.extra_payment;
    double monthly = in.invest_rate * 0.01 * (1.0 / 12.0);
    std::int32_t months = 12 * result.invest_years;
    for (std::int32_t c = 1; c <= months; ++c) {
        value = extra + value;
        gain = static_cast<float>(monthly * value + gain);
        value = static_cast<float>(monthly * value + value);
        if (c % 12 == 0) {
            extra = extra + in.yearly_increase;
            if (extra < 0.0f) extra = 0.0f;
            value = static_cast<float>(value - gain * in.invest_tax_rate * 0.01);
            gain = 0.0f;
        }
    }
    if (in.invest_inflation_rate > 0.0f) {
        for (std::int32_t y = 0; y < result.invest_years; ++y)
            value = static_cast<float>(value - value * in.invest_inflation_rate * 0.01);
    }
    result.invest_value = value;
}
