// Projecting the scenario from the shell: the run driver's entry and the shell's usual call of it.
#pragma once
#include "planner/engine/run_driver.h"

// To project: run_scenario with the main window and mode 0.
void project_scenario();
