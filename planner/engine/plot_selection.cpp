// Which accounts the plot file lists, by the graph command's selection.
#include "planner/engine/plot_file.h"

#include "planner/model/run_state.h"
#include "planner/model/graph_state.h"
#include "planner/model/scenario_tables.h"

RunFile* g_plot_file = nullptr;

int plot_lists_account(int row) {
    if (row < 0 || row >= run_account_count()) return 0;
    int32_t selection = g_plot_account_selection;
    if (selection < 0) return 1;
    if (selection <= 9) return g_accounts[row].account_type == selection ? 1 : 0;
    if (selection <= 19) return g_accounts[row].group == selection - 10 ? 1 : 0;
    return 0;
}

int32_t count_plot_listed_accounts() {
    int32_t selection = g_plot_account_selection;
    if (selection < 0 || selection > 19) return 0;
    int32_t count = 0;
    for (int row = 0; row < run_account_count(); ++row) count += plot_lists_account(row);
    return count;
}
