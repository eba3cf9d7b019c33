// The Rule 72(t) distribution amounts by the annuity, amortization and minimum methods.
#include "common/rule72t/rule_72t_amounts.h"

#include <cmath>

namespace {
// The whole part of an age, toward zero; NaN, an infinity or a value no age comes near gives -1000000.
int whole_years(float age) { return age > -1.0e6f && age < 1.0e6f ? static_cast<int>(age) : -1000000; }
}  // namespace

float compute_level_payment(float principal, float rate, float count) {
    if (!(count > 0.0f)) return 0.0f;
    if (rate == 0.0f) return principal / count;
    return principal * rate / (1.0f - 1.0f / std::pow(1.0f + rate, count));
}

Rule72tAmounts compute_72t_amounts(const MortalityTables& m, float joint, float age, float balance, float rate,
                                   int table) {
    Rule72tAmounts a{};
    int owner = whole_years(age);
    float v = 1.0f / (1.0f + rate * 0.01f);
    float factor = 1.0f, discount = 1.0f, survival = 1.0f;
    for (int j = (owner < 0 ? 0 : owner) + 1; j <= LIFE_TABLE_OLDEST_AGE; ++j) {
        discount *= v;
        survival *= 1.0f - m.death_probability[j - 1];
        factor += discount * survival;
    }
    a.annuity_factor = factor;

    if (table == LIFE_TABLE_SINGLE && owner >= 0 && owner <= SINGLE_LIFE_OLDEST_AGE) {
        a.life = m.single_life[owner];
    } else if (table == LIFE_TABLE_UNIFORM && owner >= UNIFORM_LIFE_YOUNGEST_AGE && owner <= LIFE_TABLE_OLDEST_AGE) {
        a.life = m.uniform_life[owner - UNIFORM_LIFE_YOUNGEST_AGE];
    } else if (table == LIFE_TABLE_JOINT) {
        a.life = joint;
    }

    a.annuity = factor > 0.0f ? balance / factor : 0.0f;
    a.amortization = a.life > 0.0f ? compute_level_payment(balance, rate * 0.01f, a.life) : 0.0f;
    a.minimum = a.life > 0.0f ? balance / a.life : 0.0f;
    return a;
}

float amount_of_method(const Rule72tAmounts& amounts, int method) {
    switch (method) {
        case METHOD_ANNUITY: return amounts.annuity;
        case METHOD_AMORTIZATION: return amounts.amortization;
        case METHOD_MINIMUM: return amounts.minimum;
        default: return 0.0f;
    }
}
