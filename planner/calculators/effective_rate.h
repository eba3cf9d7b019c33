// The effective yearly rate of a nominal yearly rate compounded a number of times a year.
#pragma once
#include <cstdint>

// In percent, single precision: t = nominal x 0.01 / periods, then ((1 + t)^periods - 1) x 100 by repeated
// multiplication. periods is taken as a 16-bit count; 0 or fewer give the nominal rate unchanged (no division).
float compute_effective_rate(float nominal_percent, std::int32_t periods);
