// The one entry to a projection run: the scenario from its first whole age to its end age, one year at a time.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Runs the current scenario group in mode 0 (result lines to the Results list of window), 1 (to a result text
// file the user names) or 2 (to ptmpsch.dat in the data folder), and leaves the per-year tables, the run temp
// files and the plot file. Returns 1 when the run completed or was skipped by a switch, 0 when it stopped on a
// failure (after its message; every file the run opened is closed again). Clears g_recalc_needed.
int32_t run_scenario(WindowHandle window, int32_t mode);

// The number of runs that reached their end since the program started: a part that put figures of its own
// into the run's tables tells by it whether a run has written them anew since.
extern int32_t g_completed_runs;
