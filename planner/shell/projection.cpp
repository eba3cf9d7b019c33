// Projecting the scenario from the shell: the run driver's entry and the shell's usual call of it.
#include "planner/shell/projection.h"

#include "planner/shell/main_window_state.h"

void project_scenario() { run_scenario(g_main_window, 0); }
