// Loan arithmetic: the level payment of a loan, its amortisation by the year and over a window of months, in
// single precision.
#pragma once
#include <cstdint>

// x to the power n by repeated multiplication starting from x, each product rounded to float. Any n of 1 or
// less (0 and negative counts too) gives x itself, never 1.
float raise_to_power(float x, int32_t n);

// The periodic (monthly) rate of a yearly rate in percent: percent x 0.01 x 1/12, rounded to float once.
float monthly_loan_rate(float yearly_percent);

// Level payment per period of principal over periods (cut toward zero to whole periods) at rate per period (a
// fraction, not percent): rate x principal / (1 - 1 / (1 + rate)^n). One period, or fewer, pays principal x
// (1 + rate). A rate of 0 or less (or one too small to change 1 + rate in float) gets the plain limit
// principal / n, with n at least 1, instead of dividing by zero.
float compute_loan_payment(float principal, float rate, float periods);

// Principal repaid in the next twelve months of a loan of amount, of which repaid is already repaid, at rate per
// month over periods months of the whole term, with extra added to every monthly payment. The payment always
// comes from the full amount and term. interest receives the interest of those months. The loop stops after
// the month in which the balance reaches 0 or below, but always makes the first month, so a loan already repaid
// pays one whole payment as principal; the last month is not capped at what was owed, so the result can exceed
// the balance that was left (the caller caps it).
float amortize_one_year(float amount, float repaid, float rate, float& interest, float periods, float extra);
// The same year with the loan's level payment already known (compute_loan_payment of amount, rate, periods).
float amortize_one_year_at(float payment, float amount, float repaid, float rate, float& interest, float extra);

// Principal repaid in months first..last (counted from 0 at the loan's start) of a loan of balance at rate per
// month over periods months, with extra added to each payment from month extra_from on. months receives the
// payments made in the window and interest their interest. The month the loan ends repays exactly what was
// left; months after it, and any window with last below 0, give 0 with no payment. The loan is recomputed from
// month 0 on every call.
float amortize_with_extra_payment(float balance, float rate, int32_t periods, int32_t first, int32_t last,
                                  float extra, int32_t extra_from, int32_t* months, float* interest);

// A loan walked month by month, giving each month what amortize_with_extra_payment gives for that month alone
// (first = last = the month), bit for bit, without starting again from month 0.
struct LoanMonthWalk {
    float balance;
    float rate;
    float payment;
    float extra;
    int32_t extra_from;
    int32_t month;      // the next month to be paid
    int32_t ended;      // 1 once the loan is repaid
};

LoanMonthWalk start_loan_walk(float balance, float rate, int32_t periods, float extra, int32_t extra_from);
// The principal of the walk's next month (0 once repaid); interest receives its interest, paid is 1 when the
// month made a payment. The walk moves on one month.
float walk_loan_month(LoanMonthWalk& walk, float* interest = nullptr, int32_t* paid = nullptr);
