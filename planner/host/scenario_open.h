// Opening a scenario from the windows: reading it, then showing what was read in the menus, the page set-up,
// the banding brush, the toolbar and the tab strip.
#pragma once
#include "platform/window_handle.h"

// Carries out what the last read left for the windows (g_loaded_scenario_steps): Budgets, Today's Dollars and
// group report items, the page margins for the default printer's resolution, the banding brush, the toolbar.
void apply_loaded_scenario();

// With save_as set performs Save As; otherwise reads the scenario at path (which becomes g_scenario_path) and
// rebuilds the windows. Returns 1 when done.
int open_scenario_file(WindowHandle owner, int save_as, const char* path);
