// Projecting the scenario from the shell: the run driver's entry and the shell's usual call of it.
#include "planner/host/projection.h"

#include "planner/host/main_window_state.h"

void project_scenario() { run_scenario(g_main_window, 0); }
