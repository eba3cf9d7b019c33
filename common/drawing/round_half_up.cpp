// Rounding a float amount to a whole number for money texts and labels.
#include "common/drawing/round_half_up.h"

#include <cmath>

float round_half_up(float x) {
    // From 2^23 on every float is a whole number already (and too large for the integer below); NaN stays NaN.
    if (!(std::fabs(x) < 8388608.0f)) return x;
    float whole = static_cast<float>(static_cast<long>(x));
    return x >= whole + 0.5f ? whole + 1.0f : whole;
}
