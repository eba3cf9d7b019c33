// The effective yearly rate of a nominal yearly rate compounded a number of times a year.
#include "planner/calculators/effective_rate.h"

#include "planner/model/loan_math.h"

float compute_effective_rate(float nominal_percent, std::int32_t periods) {
    std::int16_t count = static_cast<std::int16_t>(periods);
    if (count <= 0) return nominal_percent;
    float t = static_cast<float>(nominal_percent * 0.01);
    t = t / static_cast<float>(count);
    float grown = raise_to_power(1.0f + t, count);
    return static_cast<float>((static_cast<double>(grown) - 1.0) * 100.0);
}
