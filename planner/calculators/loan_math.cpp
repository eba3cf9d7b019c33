// Loan arithmetic: the level payment of a loan and one year of its amortisation, in single precision.
#include "planner/calculators/loan_math.h"

#include <cmath>
#include <limits>

namespace {

// Whole periods of a period count, cut toward zero and kept inside the integer range.
int32_t whole_periods(float periods) {
    if (!(periods > -2147483648.0f)) return std::numeric_limits<int32_t>::min();
    if (periods >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(periods);
}

}  // namespace

float raise_to_power(float x, int32_t n) {
    float result = x;
    for (int32_t i = 1; i < n; ++i) {
        result = x * result;
        if (x >= 0.0f && (std::isinf(result) || result == 0.0f)) break;  // no later product changes it
    }
    return result;
}

float monthly_loan_rate(float yearly_percent) {
    return static_cast<float>(static_cast<double>(yearly_percent) * 0.01 * (1.0 / 12.0));
}

float compute_loan_payment(float principal, float rate, float periods) {
    int32_t n = whole_periods(periods);
    if (rate > 0.0f) {
        float base = 1.0f + rate;
        float growth = raise_to_power(base, n);
        float divisor = 1.0f - 1.0f / growth;
        if (divisor > 0.0f) {
            float payment = principal * rate / divisor;
            return payment;
        }
    }
    // No interest (or none that float can show): the payment is the principal spread evenly.
    if (n < 1) n = 1;
    return principal / static_cast<float>(n);
}

float amortize_one_year(float amount, float repaid, float rate, float& interest, float periods, float extra) {
    float payment = compute_loan_payment(amount, rate, periods);
    float balance = amount - repaid;
    float repaid_this_year = 0.0f;
    interest = 0.0f;
    for (int month = 0; month < 12; ++month) {
        float month_interest = balance * rate;
        interest += month_interest;
        float principal = payment - month_interest + extra;
        repaid_this_year += principal;
        balance -= principal;
        if (balance <= 0.0f) break;
    }
    return repaid_this_year;
}
