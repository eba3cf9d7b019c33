// How long a credit card balance takes to pay off at a monthly payment, with its purchases going on.
#pragma once

struct CardPayoff {
    int months;              // 1..1200
    float years;             // months / 12
    float total_interest;
};

// The month walk in single precision: each month adds the purchases; while more than two payments are owed it
// charges 30 days of interest at rate_percent a year (of 365 days) and takes off one payment, else it pays the
// rest with its interest. The first month always runs, so a balance of 0 takes 1 month; the walk stops after
// 100 years.
CardPayoff simulate_card_payoff(float balance, float rate_percent, float payment, float purchases);
