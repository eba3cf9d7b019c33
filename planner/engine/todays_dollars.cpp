// Amounts of a later year turned into money of the scenario's start age.
#include "planner/engine/todays_dollars.h"

#include "planner/engine/run_ages.h"
#include "planner/engine/year_tables.h"
#include "planner/model/scenario_tables.h"

float deflate_to_todays_dollars(float value, float age, float fraction) {
    int i = age_index(age);
    int start = whole_age(g_scenario_settings.start_age);
    if (i < 0 || start == WHOLE_AGE_INVALID) return value;
    for (; i > start && i > 0; --i) {
        float rate = g_inflation_by_age[i - 1];
        if (i - 1 == start) rate *= fraction;
        value = static_cast<float>(value / (rate * 0.01 + 1.0));
    }
    return value;
}
