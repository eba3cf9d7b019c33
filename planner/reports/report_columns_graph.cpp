// The report-columns graph: the viewer's chosen columns put into the run's balance table for the graph pane,
// the run's figures kept aside meanwhile and put back when the graph goes.
#include "planner/reports/report_columns_graph.h"

#include "planner/engine/run_driver.h"
#include "planner/engine/year_tables.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/shell_hooks.h"
#include "planner/reports/viewer_list.h"
#include "common/helpers/message_box.h"
#include "common/helpers/text_copy.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static_assert(REPORT_GRAPH_COLUMN_LIMIT <= REPORT_GRAPH_NAME_LIMIT, "every graphed column has its series flag");

namespace {

constexpr const char* CAPTION = "Graph Selected Columns";

int g_chosen[REPORT_GRAPH_COLUMN_LIMIT];
int g_chosen_count = 0;

// The run's figures while the graph's columns stand in their place.
float g_kept_balances[YEAR_ROW_COUNT][BALANCE_COLUMN_COUNT];
char g_kept_names[ACCOUNT_COUNT_MAX + 1][ACCOUNT_COLUMN_NAME_SIZE];
bool g_kept = false;
std::int32_t g_kept_at_run = 0;

bool g_graph_set_up = false;

int chosen_at(int column) {
    for (int i = 0; i < g_chosen_count; ++i)
        if (g_chosen[i] == column) return i;
    return -1;
}

// The number a list cell shows: its thousands separators, currency sign, percent sign and blanks left out.
float cell_value(const char* cell) {
    char digits[VIEWER_CELL_SIZE];
    std::size_t n = 0;
    for (const char* c = cell; *c && n + 1 < sizeof digits; ++c)
        if ((*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == 'e' || *c == 'E' || *c == '+') digits[n++] = *c;
    digits[n] = '\0';
    double value = std::strtod(digits, nullptr);
    return std::isfinite(value) && std::fabs(value) < 3.0e38 ? static_cast<float>(value) : 0.0f;
}

void keep_run_tables() {
    if (g_kept) return;
    std::memcpy(g_kept_balances, g_account_year_balances, sizeof g_kept_balances);
    std::memcpy(g_kept_names, g_account_column_names, sizeof g_kept_names);
    g_kept = true;
    g_kept_at_run = g_completed_runs;
}

// The chosen columns of the list, row by row (the totals row too: the graph leaves it out by
// g_report_graph_trailing_rows), with their titles as the series names.
void fill_report_columns() {
    keep_run_tables();
    const ViewerList& list = g_viewer_list;
    int rows = list.cells ? list.row_count : 0;
    if (rows > YEAR_ROW_COUNT) rows = YEAR_ROW_COUNT;
    int count = 0;
    for (int i = 0; i < g_chosen_count; ++i) {
        const int column = g_chosen[i];
        if (column < 1 || column >= g_report_list_column_count) continue;
        copy_text(g_account_column_names[count], list.titles[column]);
        for (int r = 0; r < YEAR_ROW_COUNT; ++r)
            g_account_year_balances[r][count] = r < rows ? cell_value(list.cells[r][column]) : 0.0f;
        ++count;
    }
    for (int k = 0; k < REPORT_GRAPH_NAME_LIMIT; ++k) g_report_graph_series_flags[k] = k < count ? 1 : 0;
    g_report_graph_series_count = g_report_graph_name_count = count;
    g_graph_first_column = 0;
    g_graph_end_column = g_series_count = count;
    g_range_year_count = rows;
    g_report_columns_graph = 1;
}

// 1 when the list's last row is its totals row.
int ends_with_totals() {
    const ViewerList& list = g_viewer_list;
    return list.cells && list.row_count > 1 && std::strcmp(list.cells[list.row_count - 1][0], "Totals") == 0 ? 1 : 0;
}

}  // namespace

int report_columns_graphable(std::int32_t report) {
    return report != REPORT_CASH_FLOW && report != REPORT_ASSET_ALLOCATION_BY_ACCOUNT &&
           report != REPORT_ACCOUNTS_IN_OUT && report != REPORT_GROUP_IN_OUT;
}

int choose_viewer_column(int column, int add) {
    if (column < 1 || column >= g_report_list_column_count) return 0;
    const int at = chosen_at(column);
    if (!add) {
        if (at >= 0 && g_chosen_count == 1) return 0;
        g_chosen[0] = column;
        g_chosen_count = 1;
        return 1;
    }
    if (at >= 0) {
        for (int i = at; i + 1 < g_chosen_count; ++i) g_chosen[i] = g_chosen[i + 1];
        --g_chosen_count;
        return 1;
    }
    if (g_chosen_count >= REPORT_GRAPH_COLUMN_LIMIT) {
        char text[96];
        std::snprintf(text, sizeof text, "At most %d columns can be graphed at once.", REPORT_GRAPH_COLUMN_LIMIT);
        show_message_box(main_window_handle(), text, CAPTION, " ", BOX_OK | BOX_ICONWARNING);
        return 0;
    }
    g_chosen[g_chosen_count++] = column;
    return 1;
}

int viewer_column_chosen(int column) { return chosen_at(column) >= 0 ? 1 : 0; }

int viewer_chosen_column_count() { return g_chosen_count; }

void clear_viewer_column_choice() { g_chosen_count = 0; }

int graph_chosen_columns(WindowHandle owner, const char* title) {
    if (!report_columns_graphable(g_current_report_id)) return 0;
    if (g_chosen_count == 0 || g_viewer_list.row_count == 0) {
        show_message_box(owner,
                         g_chosen_count == 0 ? "Click the heading of a column to choose it, with Ctrl to choose "
                                               "more than one, then press Graph."
                                             : "The report has no rows to graph.",
                         CAPTION, " ", BOX_OK | BOX_ICONINFORMATION);
        return 0;
    }
    fill_report_columns();
    g_graph_set_up = true;
    show_report_columns_tab(title ? title : "");
    // The tab's own rule names the reports whose page ends with a totals row; the list tells it for certain.
    g_report_graph_trailing_rows = ends_with_totals();
    g_pane_graph_kind = g_report_graph_kind;
    return 1;
}

int report_columns_graph_shown() { return g_graph_set_up ? 1 : 0; }

int give_back_run_columns() {
    if (g_kept) {
        // A run since has written its own figures in the table already.
        if (g_completed_runs == g_kept_at_run) {
            std::memcpy(g_account_year_balances, g_kept_balances, sizeof g_kept_balances);
            std::memcpy(g_account_column_names, g_kept_names, sizeof g_kept_names);
        }
        g_kept = false;
    }
    return g_graph_set_up ? 1 : 0;
}

void take_report_columns_again() {
    if (!g_graph_set_up) return;
    fill_report_columns();
    g_report_graph_trailing_rows = ends_with_totals();
    refresh_report_columns_tab();
}

void close_report_columns_graph() {
    const bool shown = give_back_run_columns() == 1;
    g_graph_set_up = false;
    g_report_graph_name_count = g_report_graph_series_count = 0;
    g_report_columns_graph = 0;
    clear_viewer_column_choice();
    if (shown) drop_report_columns_tab();
}
