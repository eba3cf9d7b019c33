// Amounts of a later year turned into money of the scenario's start age.
#pragma once

// value divided, for each whole age i from the whole part of age down to the whole start age + 1, by
// 1 + g_inflation_by_age[i - 1] x 0.01, the inflation of the whole start age first multiplied by fraction.
// At or before the start age (or for an age outside 0..120) the value is returned unchanged.
float deflate_to_todays_dollars(float value, float age, float fraction);
