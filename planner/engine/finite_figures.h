// Figures of a run that stopped being numbers: a run stops before it would show one.
#pragma once
#include <cstdint>

// 1 when text shows a number the C library formats for a NaN or an infinity ("nan", "-nan", "inf", "-inf",
// any case) as a word of its own; "Inflation" or "Financial" do not count.
int text_shows_non_finite_number(const char* text);

// Checks every working figure of the run (account balances and rates, the event amounts, the year's and the
// run's totals), as the run starts, and notes the events the year end grows for check_year_figures. When one is
// not a finite number, or beyond FIGURE_LIMIT and so about to overflow, shows "The projection stopped at age %d:
// %s made a figure too large to calculate." with the whole age and what was calculated (step, or "the year end"
// when empty), sets g_run_overflowed and returns 0; 1 when all are sound.
int check_run_figures(float age, const char* step);
// The same check where the figures are made, so that its cost follows the run's own work: after each event's
// year its own figures and the category totals (through which every amount it moves in or out of an account
// passes), naming the event; after the year end the accounts, the totals and the events the year end grows,
// naming "the year end". Between two checks a figure of at most FIGURE_LIMIT only grows by the year's rates and
// amounts, far below the float's end, so no line or row can show it as "inf" or "nan".
int check_event_figures(int event_index, float age);
int check_year_figures(float age);

// A figure this large is no longer money a plan can hold; the next growth step could overflow a float.
constexpr float FIGURE_LIMIT = 1.0e30f;

extern int32_t g_run_overflowed;  // set by check_run_figures, cleared at the start of each run
