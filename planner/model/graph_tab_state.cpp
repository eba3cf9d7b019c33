// The graph state a tab switch sets and the graph pane and graph code read.
#include "planner/model/graph_tab_state.h"

#include "planner/model/account_order.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"

#include <cstdio>
#include <cstring>

char g_pane_graph_title[GRAPH_TITLE_SIZE] = " Net Worth ";
int32_t g_graph_print_kind = 1;
int32_t g_pie_source_kind = 1;
int32_t g_graph_first_column = 0;
int32_t g_graph_end_column = 0;
int32_t g_series_count = 0;
int32_t g_graph_tab = 0;
int32_t g_panel_selector = 0;
int32_t g_zoomed_panel = 0;
int32_t g_zoom_paint_panel = 0;
int32_t g_extra_graph_tab = -1;
int32_t g_first_year_row = 0;
int32_t g_active_panel = 0;
int32_t g_report_columns_graph = 0;
int32_t g_report_graph_kind = -1;
int32_t g_report_graph_series_count = 0;
int32_t g_report_graph_name_count = 0;
int32_t g_report_graph_trailing_rows = 0;
int32_t g_range_year_count = 0;
int32_t g_report_graph_series_flags[REPORT_GRAPH_NAME_LIMIT] = {};
int32_t g_line_graph = 1;
int32_t g_bar_style = 0;

void reset_graph_year_range() {
    g_plot_age_range_on = 0;
    g_plot_age_from = static_cast<int32_t>(g_scenario_settings.start_age);
    g_plot_age_to = static_cast<int32_t>(g_scenario_settings.end_age + 1.0f);
    g_first_year_row = 0;
}

void set_graph_tab_state(int tab) {
    if (tab < 4 || tab > 13) return;
    g_graph_tab = tab;
    switch (tab) {
    case 4:
        g_graph_kind = g_graph_print_kind = 1;
        copy_text(g_graph_title, " Net Worth ");
        break;
    case 5:
        g_graph_kind = 2;
        copy_text(g_graph_title, "Incoming / Outgoing");
        break;
    case 6:
        g_account_sort_by_access_order = 1;   // the incoming graph lists the accounts in access order
        g_graph_kind = 3;
        copy_text(g_graph_title, "Incoming");
        break;
    case 7:
        g_graph_kind = 4;
        copy_text(g_graph_title, "Outgoing");
        break;
    case 8: {
        // The groups graph takes the accounts in access order, ascending for the sort whatever the flag says.
        const int32_t kept = g_account_sort_by_access_order;
        g_account_sort_by_access_order = 1;
        for (int pass = 0; pass < 3; ++pass) sort_accounts_by_access_order();
        g_account_sort_by_access_order = kept;
        g_graph_kind = 7;
        copy_text(g_graph_title, strnlen(g_group_word, sizeof g_group_word) >= 3 ? g_group_word : "Groups");
        break;
    }
    default: {
        g_graph_kind = g_graph_print_kind = 5;
        int first = 10 * (tab - 9);
        g_graph_first_account = first;
        if (g_account_count <= first + 10) {
            g_graph_last_account = g_account_count;
            g_graph_account_count = g_account_count - first;
        } else {
            g_graph_last_account = first + 10;
            g_graph_account_count = 10;
        }
        std::snprintf(g_graph_title, sizeof g_graph_title, "Accounts %d to %d", first + 1,
                      static_cast<int>(g_graph_last_account));
        break;
    }
    }
    g_pie_source_kind = g_graph_kind;
}
