// Loan arithmetic: the level payment of a loan, its amortisation by the year and over a window of months, in
// single precision.
#include "planner/model/loan_math.h"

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
    // A negative rate (above -100 %) takes the same quotient: both its numerator and its divisor are negative.
    if (rate != 0.0f && rate > -1.0f) {
        float base = 1.0f + rate;
        // One period (or fewer, which pay like one) repays the principal with one period's interest:
        // rate x P / (1 - 1 / (1 + rate)) is P x (1 + rate), which the quotient would only reach after losing
        // the digits that 1 - 1 / (1 + rate) cancels.
        if (n <= 1) return principal * base;
        float growth = raise_to_power(base, n);
        float divisor = 1.0f - 1.0f / growth;
        if (divisor != 0.0f) {
            float payment = principal * rate / divisor;
            if (std::isfinite(payment)) return payment;
        }
    }
    // No interest (or none that float can show, or a rate that takes all): the principal spread evenly.
    if (n < 1) n = 1;
    return principal / static_cast<float>(n);
}

float amortize_one_year(float amount, float repaid, float rate, float& interest, float periods, float extra) {
    return amortize_one_year_at(compute_loan_payment(amount, rate, periods), amount, repaid, rate, interest, extra);
}

float amortize_one_year_at(float payment, float amount, float repaid, float rate, float& interest, float extra) {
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

float amortize_with_extra_payment(float balance, float rate, int32_t periods, int32_t first, int32_t last,
                                  float extra, int32_t extra_from, int32_t* months, float* interest) {
    float payment = compute_loan_payment(balance, rate, static_cast<float>(periods));
    int32_t counted = 0;
    float counted_interest = 0.0f;
    float result = 0.0f;
    if (months) *months = 0;
    if (interest) *interest = 0.0f;
    if (last < 0) return 0.0f;
    float b = balance;
    for (int64_t m = 0;; ++m) {
        float month_interest = b * rate;
        float principal = payment - month_interest;
        if (m >= extra_from) principal += extra;
        if (m >= first) {
            counted_interest += month_interest;
            ++counted;
            if (b < principal) {
                result += b;
                break;
            }
            result += principal;
        }
        b -= principal;
        if (b <= 0.0f) {
            result += b;
            if (result < 0.0f) result = 0.0f;
            break;
        }
        if (m + 1 > last) break;
    }
    if (months) *months = counted;
    if (interest) *interest = counted_interest;
    return result;
}

LoanMonthWalk start_loan_walk(float balance, float rate, int32_t periods, float extra, int32_t extra_from) {
    LoanMonthWalk walk{};
    walk.balance = balance;
    walk.rate = rate;
    walk.payment = compute_loan_payment(balance, rate, static_cast<float>(periods));
    walk.extra = extra;
    walk.extra_from = extra_from;
    return walk;
}

float walk_loan_month(LoanMonthWalk& walk, float* interest, int32_t* paid) {
    if (interest) *interest = 0.0f;
    if (paid) *paid = 0;
    if (walk.ended) {
        ++walk.month;
        return 0.0f;
    }
    float month_interest = walk.balance * walk.rate;
    float principal = walk.payment - month_interest;
    if (walk.month >= walk.extra_from) principal += walk.extra;
    if (interest) *interest = month_interest;
    if (paid) *paid = 1;
    ++walk.month;
    float result;
    if (walk.balance < principal) {
        walk.ended = 1;
        return walk.balance;
    }
    result = principal;
    walk.balance -= principal;
    if (walk.balance <= 0.0f) {
        walk.ended = 1;
        result += walk.balance;
        if (result < 0.0f) result = 0.0f;
    }
    return result;
}
