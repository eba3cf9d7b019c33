// Random rates: the program's seeded generator, the uniform and Gaussian rate draws, the draws of a year and
// the drawn-rate result lines.
#pragma once
#include "planner/model/account_records.h"
#include "platform/window_handle.h"

#include <cstdint>

// This year's rate of each group (group random rates), and whether the group's rate line was written this year.
extern float g_group_year_rate[GROUP_COUNT];
extern int32_t g_group_rate_printed[GROUP_COUNT];

// The generator: one state for the whole program. Seeding empties both Gaussian caches and draws and discards
// one value; start-up seeds it once from the clock and nothing reseeds it afterwards. The same seed gives the
// same sequence on every platform.
void seed_random_generator(uint64_t seed);
// Seeds from the local clock in seconds (start-up).
void seed_random_generator_from_clock();
int32_t next_random_15();   // 0 .. 32767
int32_t next_random_31();   // 0 .. 2147483647

// min, min + 0.01, ... up to max - 0.01 (max is never drawn); min = max gives min; min above max gives values
// from min upward over the same number of steps.
float draw_uniform_rate(float min, float max);
// A normal draw around mean with spread sd (polar method; every second call uses the value the first one
// prepared). Not clipped.
float draw_gaussian_rate(float mean, float sd);
// A normal draw around the middle of min..max whose three standard deviations on each side cover 99.7 % of
// the range, widened by the steps of the distribution setting; min = max gives min. Keeps its own cache, so it
// does not disturb the pair draw_gaussian_rate has prepared. Not clipped.
float draw_gaussian_range_rate(float min, float max);

// The group of account row for group random rates: 0..9, or -1 when its group lies outside the groups (such an
// account has no group rate and is never used as an index).
int account_random_group(int row);

// Start of a year end with group random rates on: clears the printed flags and, with distribution 0 or 1,
// draws the rate of all ten groups in order (distribution 2 draws none). Does nothing without group rates.
void draw_group_year_rates();

// This year's rate of account row (percent), made for every row in table order whatever its balance:
// - account random rates: by g_random_distribution, 0 a Gaussian draw over the account's random range, 1 a
//   uniform draw over it, 2 a Gaussian draw around the account's rate with its standard deviation;
// - group random rates, distribution 0 or 1: its group's rate of the year, 0 for an account without a group;
// - group random rates, distribution 2: a Gaussian draw around the account's rate with its standard deviation;
// - no random rates: the account's rate.
// The account's rate is the sum of its three component rates for an Investment Savings account with rate
// components on; the spread is its standard deviation x (1 + 0.1 x g_range_widening_steps).
float draw_account_year_rate(int row);

// The drawn-rate line of account row: in account mode "      <name> rate=<rate>%" every time; in group mode
// the group's line once a year, which also counts the draw in the group statistics. list and mode are those of
// the run's result lines. Lines carry the rate-statistics event index.
void print_random_rate_line(WindowHandle list, float rate, int row, int32_t mode);
