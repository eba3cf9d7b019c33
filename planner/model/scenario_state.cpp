// State of the scenario in memory that the shell and the run share.
#include "planner/model/scenario_state.h"

int32_t g_scenario_changed = 0;
int32_t g_incremental_rates_in_use = 0;
int32_t g_run_todays_dollars = 0;
int32_t g_run_tax_account = -1;
float g_graph_year_count = 0.0f;
