// Loan arithmetic: the level payment of a loan and one year of its amortisation, in single precision.
#pragma once
#include <cstdint>

// x to the power n by repeated multiplication starting from x, each product rounded to float. Any n of 1 or
// less (0 and negative counts too) gives x itself, never 1.
float raise_to_power(float x, int32_t n);

// The periodic (monthly) rate of a yearly rate in percent: percent x 0.01 x 1/12, rounded to float once.
float monthly_loan_rate(float yearly_percent);

// Level payment per period of principal over periods (cut toward zero to whole periods) at rate per period (a
// fraction, not percent): rate x principal / (1 - 1 / (1 + rate)^n). Fewer than one period pays like one. A
// rate of 0 or less (or one too small to change 1 + rate in float) gets the plain limit principal / n, with n
// at least 1, instead of dividing by zero.
float compute_loan_payment(float principal, float rate, float periods);

// Principal repaid in the next twelve months of a loan of amount, of which repaid is already repaid, at rate per
// month over periods months of the whole term, with extra added to every monthly payment. The payment always
// comes from the full amount and term. interest receives the interest of those months. The loop stops after
// the month in which the balance reaches 0 or below, but always makes the first month, so a loan already repaid
// pays one whole payment as principal; the last month is not capped at what was owed, so the result can exceed
// the balance that was left (the caller caps it).
float amortize_one_year(float amount, float repaid, float rate, float& interest, float periods, float extra);
