// Without the print module: no default printer, and the print module's values are zero.
#include "planner/shell/shell_hooks.h"

#include "planner/shell/scenario_tables.h"

int default_printer_pixels_per_inch(int* x, int* y) {
    if (x) *x = 0;
    if (y) *y = 0;
    return 0;
}

void print_module_viewer_values(int32_t* value_88, int32_t* value_92, int32_t* graph_option) {
    if (value_88) *value_88 = 0;
    if (value_92) *value_92 = 0;
    if (graph_option) *graph_option = g_preferences.print_graphs;
}
