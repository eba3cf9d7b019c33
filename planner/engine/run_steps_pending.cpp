// Empty steps of the run that later engine work fills in: per-event processing, the year end, the plot-file
// lines and the Rule 72(t) amount. Delete a function here when its real one lands.
#include "planner/engine/pending_engine_steps.h"
#include "planner/engine/plot_file.h"
#include "planner/engine/rule_72t.h"
#include "planner/engine/rule_72t_checks.h"
#include "planner/engine/run_steps.h"
#include "planner/shell/scenario_tables.h"

// Stand-ins for the steps the event, withdrawal and year-end code calls (pending_engine_steps.h).
int32_t g_print_run = 0;
