// Taxes and inflation on an investment held for whole years, in single precision step by step.
#include "planner/calculators/analysis_math.h"

#include "planner/model/loan_math.h"

TaxInflationResult compute_tax_inflation(float amount, std::int32_t years, float return_rate, float tax_rate,
                                         float inflation_rate) {
    TaxInflationResult out{};
    float r = static_cast<float>(return_rate - static_cast<double>(return_rate * tax_rate) * 0.01);
    float growth = raise_to_power(static_cast<float>(1 + r * 0.01), years) - 1.0f;
    float real_rate = static_cast<float>((1 + r * 0.01) / (1 + inflation_rate * 0.01) - 1);
    float real_growth = raise_to_power(1.0f + real_rate, years) - 1.0f;
    out.after_tax_rate = r;
    out.end_value = growth * amount + amount;
    out.todays_value = real_growth * amount + amount;
    out.average_real_rate =
        static_cast<float>((out.todays_value - amount) / static_cast<double>(amount) * 100 / years);
    return out;
}
