// What pdata.dat carries of the print module for the outside report viewer: the graph style the print
// dialog's Preview / Print chose, whether the summary-graph document is printed, and the graph option.
#include "planner/model/shell_hooks.h"

#include "planner/reports/print_state.h"
#include "planner/model/scenario_tables.h"

void print_module_viewer_values(int32_t* value_88, int32_t* value_92, int32_t* graph_option) {
    if (value_88) *value_88 = g_viewer_graph_style;
    if (value_92) *value_92 = g_print_summary_graph;
    if (graph_option) *graph_option = g_preferences.print_graphs;
}
