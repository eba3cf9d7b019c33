// Figures of a run that stopped being numbers: a run stops before it would show one.
#pragma once
#include <cstdint>

// 1 when text shows a number the C library formats for a NaN or an infinity ("nan", "-nan", "inf", "-inf",
// any case) as a word of its own; "Inflation" or "Financial" do not count.
int text_shows_non_finite_number(const char* text);

// Checks the working figures of the run (account balances and rates, the event amounts, the year's and the
// run's totals). When one is not a finite number, or beyond FIGURE_LIMIT and so about to overflow, shows
// "The projection stopped at age %d: %s made a figure too large to calculate." with the whole age and what
// was calculated (an event's name, or "the year end"), sets g_run_overflowed and returns 0; 1 when all are
// sound.
int check_run_figures(float age, const char* step);

// A figure this large is no longer money a plan can hold; the next growth step could overflow a float.
constexpr float FIGURE_LIMIT = 1.0e30f;

extern int32_t g_run_overflowed;  // set by check_run_figures, cleared at the start of each run
