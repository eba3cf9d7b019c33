// The credit card payoff walk.
#include "planner/editors/credit_card_payoff.h"

namespace {
constexpr int MONTHS_MAX = 100 * 12;

float month_interest(float balance, float rate_percent) {
    float interest = balance * rate_percent;
    interest = interest * (1.0f / 365.0f);
    interest = interest * 30.0f;
    return interest * 0.01f;
}
}  // namespace

CardPayoff simulate_card_payoff(float balance, float rate_percent, float payment, float purchases) {
    float p = balance;
    float total = 0.0f;
    int months = 0;
    do {
        p = p + purchases;
        if (p - payment > payment) {
            float interest = month_interest(p, rate_percent);
            p = p - (payment - interest);
            total = total + interest;
            if (p <= 0.0f) break;
        } else {
            total = total + month_interest(p, rate_percent);
            p = 0.0f;
        }
        ++months;
    } while (p > 0.0f && months < MONTHS_MAX);
    return {months, static_cast<float>(months) * (1.0f / 12.0f), total};
}
