// Ages inside a run: whole ages that are safe to compare and to index with, and the check of the scenario's ages.
#pragma once
#include "platform/window_handle.h"

constexpr int MAX_AGE = 120;                  // the oldest age a scenario reaches
constexpr int AGE_TABLE_SIZE = MAX_AGE + 1;   // tables by whole age hold ages 0..120
constexpr int WHOLE_AGE_INVALID = -1000000;   // whole_age of NaN, an infinity or a value no age comes near

// The whole part of an age (truncated toward zero); WHOLE_AGE_INVALID for a value outside +-1e6 or NaN.
int whole_age(float age);
// The whole age as an index of a table by age, or -1 when it lies outside 0..MAX_AGE.
int age_index(float age);

// Before a run: a start or end age that is not a number, is infinite or lies outside 0..MAX_AGE is repaired as
// the scenario reader repairs it (the smallest event start age or 35, the largest event end age or 84) with the
// "Initial Values age was corrupted" box. An end age that is still not above the start age refuses the run with
// "The End Age must be greater than the Start Age.". Returns 1 when the run may go on.
int check_run_ages(WindowHandle owner);
