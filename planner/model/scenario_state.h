// State of the scenario in memory that the shell and the run share: changed, and what loading sets for the run.
#pragma once
#include "planner/model/run_state.h"    // g_recalc_needed, g_run_end_age
#include "planner/model/open_dialogs.h"   // g_file_dialog_open
#include "planner/model/graph_state.h"  // g_plot_age_from, g_plot_age_to

#include <cstdint>

extern int32_t g_scenario_changed;          // 1 after any edit or a failed save; 0 after a successful save
extern int32_t g_incremental_rates_in_use;  // 1 when any account has an incremental-rate step above 0

// Copies loading makes for the run: the today's-money flag and the tax-withdrawal account id.
extern int32_t g_run_todays_dollars;
extern int32_t g_run_tax_account;

// Number of year rows the graphs show; bounds the numbered page files deleted at exit.
extern float g_graph_year_count;
