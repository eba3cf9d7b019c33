// An amount grown by inflation once for every whole year of age between two ages.
#include "planner/calculators/analysis_math.h"

#include <cmath>

float inflate_amount(float start_age, float end_age, float amount, float rate) {
    float result = amount;
    std::int32_t from = static_cast<std::int32_t>(start_age);
    std::int32_t to = static_cast<std::int32_t>(end_age);
    for (std::int32_t age = from; age < to; ++age) {
        result = static_cast<float>(result + result * rate * 0.01);
        if (!std::isfinite(result)) break;   // no later year brings it back
    }
    return result;
}
