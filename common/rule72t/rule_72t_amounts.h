// The Rule 72(t) distribution amounts by the annuity, amortization and minimum methods: plain arithmetic on the
// life tables, with no planner state or dialog, so that the stand-alone distribution calculator links it too.
#pragma once
#include "common/drawing/round_half_up.h"
#include "common/rule72t/rule_72t_life_tables.h"

// Life-expectancy tables (EventRecord.one_time of a 72(t) event) and methods (EventRecord.subtype).
constexpr int LIFE_TABLE_SINGLE = 0;
constexpr int LIFE_TABLE_UNIFORM = 1;
constexpr int LIFE_TABLE_JOINT = 2;
constexpr int METHOD_ANNUITY = 0;
constexpr int METHOD_AMORTIZATION = 1;
constexpr int METHOD_MINIMUM = 2;

struct Rule72tAmounts {
    float annuity_factor;   // the present value of 1 a year for as long as the owner lives
    float life;             // the chosen table's life expectancy; 0 when the age lies outside it
    float annuity;          // 0 when the factor is not above 0
    float amortization;     // 0 when life is not above 0
    float minimum;          // 0 when life is not above 0
};

// The three amounts for the owner's age, the balance and the rate in percent, by the table (0, 1, 2); joint is
// the joint life expectancy of the owner's and the beneficiary's whole ages (used by table 2 only).
Rule72tAmounts compute_72t_amounts(const MortalityTables& tables, float joint, float age, float balance, float rate,
                                   int table);
// The amount of method (0, 1, 2); 0 for any other method.
float amount_of_method(const Rule72tAmounts& amounts, int method);

// The level yearly payment that pays off principal at rate (a fraction) in count years:
// P x r / (1 - 1 / (1 + r)^n), the power taken with a real exponent. 0 when count is not above 0; P / n when r
// is 0.
float compute_level_payment(float principal, float rate, float count);
