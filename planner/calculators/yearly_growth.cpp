// A year's growth of an amount at a rate in percent.
#include "planner/calculators/yearly_growth.h"

float grown_by_percent(float amount, double percent) {
    return static_cast<float>(amount + amount * percent * 0.01);
}
