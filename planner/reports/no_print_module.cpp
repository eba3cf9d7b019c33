// Without the print module: its values that pdata.dat carries are zero, and the graph option is the
// preferences' own.
#include "planner/shell/shell_hooks.h"

#include "planner/shell/scenario_tables.h"

void print_module_viewer_values(int32_t* value_88, int32_t* value_92, int32_t* graph_option) {
    if (value_88) *value_88 = 0;
    if (value_92) *value_92 = 0;
    if (graph_option) *graph_option = g_preferences.print_graphs;
}
