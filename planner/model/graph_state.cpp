// What the graph commands choose before they ask for a run, and what the run leaves for them.
#include "planner/model/graph_state.h"

int32_t g_pane_graph_kind = 1;
int32_t g_plot_account_class = PLOT_ALL_ACCOUNTS;
int32_t g_plot_class_account_count = 0;
char g_plot_selection_label[PLOT_SELECTION_LABEL_SIZE] = "";
int32_t g_year_range_zoomed = 0;
int32_t g_zoom_from_age = 0;
int32_t g_zoom_to_age = 0;
