// The Reports viewer's portable steps: what opening, Print, the year breakdown, help and closing do to the
// report state, shared by the Windows procedure and the headless driver.
#include "planner/reports/report_viewer_steps.h"

#include "planner/model/print_services.h"
#include "planner/reports/in_out_pages.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/reports/report_steps.h"
#include "planner/model/report_table.h"
#include "planner/reports/report_columns_graph.h"
#include "planner/engine/year_tables.h"
#include "planner/model/graph_tab_state.h"
#include "planner/reports/report_viewer.h"
#include "planner/reports/viewer_list.h"
#include "planner/reports/print_state.h"
#include "planner/model/child_programs.h"
#include "planner/model/display_state.h"
#include "planner/model/field_text.h"
#include "planner/model/list_widths.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

char g_shown_title[200];
// 1 when the report-columns graph was shown as the viewer began loading its report again.
int g_graph_to_take_again = 0;

bool is_one_account_report(std::int32_t report) {
    return report == REPORT_ACCOUNT_IN_OUT || report == REPORT_ACCOUNT_GAINS_TAXES;
}

const char* label_text(std::int32_t report) {
    if (report == REPORT_CASH_FLOW) return "Selected Item:";
    if (report == REPORT_ASSET_ALLOCATION_BY_ACCOUNT) return "Selected Account:";
    return g_show_years ? "Selected Year:" : "Selected Age:";
}

void init_report_viewer(WindowHandle dialog) {
    start_report_viewer(dialog, g_shown_title, sizeof g_shown_title);
    std::int32_t report = g_current_report_id;
    platform_set_control_text(dialog, VIEWER_LABEL, label_text(report));
    char first[VIEWER_CELL_SIZE] = "";
    if (load_viewer_list(report, nullptr, 0) && g_viewer_list.row_count > 0) {
        copy_text(first, g_viewer_list.cells[0][0]);
        if (report == REPORT_CASH_FLOW) trim_field_text(first);
    }
    platform_set_control_text(dialog, VIEWER_SELECTED_FIELD, first);
    after_report_viewer_load();
}

int report_viewer_command(WindowHandle dialog, int control_id, int) {
    switch (control_id) {
    case DIALOG_OK:
    case DIALOG_CANCEL: close_report_viewer_state(); return DIALOG_OK;
    case VIEWER_PRINT_BUTTON: print_shown_report(dialog); return DIALOG_STAYS_OPEN;
    case VIEWER_HELP_BUTTON: start_help_viewer_topic("Drilling Down a Value"); return DIALOG_STAYS_OPEN;
    case VIEWER_GRAPH_BUTTON: graph_chosen_columns(dialog, g_shown_title); return DIALOG_STAYS_OPEN;
    case VIEWER_BREAKDOWN_COMMAND: {
        char label[VIEWER_CELL_SIZE];
        platform_read_control_text(dialog, VIEWER_SELECTED_FIELD, label, sizeof label);
        if (report_has_year_breakdown(g_current_report_id)) print_selected_year_breakdown(dialog, label);
        return DIALOG_STAYS_OPEN;
    }
    default:
        if (control_id > VIEWER_HEADING_CLICK && control_id < VIEWER_HEADING_CLICK + VIEWER_COLUMNS)
            choose_viewer_column(control_id - VIEWER_HEADING_CLICK, 0);
        else if (control_id > VIEWER_HEADING_CTRL_CLICK && control_id < VIEWER_HEADING_CTRL_CLICK + VIEWER_COLUMNS)
            choose_viewer_column(control_id - VIEWER_HEADING_CTRL_CLICK, 1);
        return DIALOG_STAYS_OPEN;
    }
}

void list_viewer_rows(RecordFieldSink sink) {
    sink("title", g_shown_title);
    const ViewerList& list = g_viewer_list;
    std::string titles;
    for (int j = 0; j < g_report_list_column_count; ++j) titles += std::string(j ? "\t" : "") + list.titles[j];
    sink("columns", titles.c_str());
    for (int r = 0; r < list.row_count; ++r) {
        std::string row;
        for (int j = 0; j < g_report_list_column_count; ++j) row += std::string(j ? "\t" : "") + list.cells[r][j];
        std::string name = "row " + std::to_string(r);
        sink(name.c_str(), row.c_str());
    }
    // The report-columns graph while it is shown: its series, tab-joined.
    if (report_columns_graph_shown()) {
        std::string series;
        for (int k = 0; k < g_report_graph_name_count; ++k) series += std::string(k ? "\t" : "") + g_account_column_names[k];
        sink("graph", series.c_str());
    }
}

}  // namespace

const DialogSteps REPORT_VIEWER_STEPS = {init_report_viewer, report_viewer_command, list_viewer_rows};

void start_report_viewer(WindowHandle dialog, char* title, std::size_t size) {
    // The report's generator may read the run's balances: they are back in their table while it runs.
    g_graph_to_take_again = give_back_run_columns();
    g_report_viewer_open = 1;
    g_report_viewer_window = dialog;
    run_report_open_step(g_current_report_id);
    report_viewer_title(g_current_report_id, title, size);
}

void after_report_viewer_load() {
    if (g_graph_to_take_again) take_report_columns_again();
    g_graph_to_take_again = 0;
}

void print_shown_report(WindowHandle dialog) {
    std::int32_t report = g_current_report_id;
    if (is_one_account_report(report)) {
        print_report_pages(main_window_handle(), g_report_page_count, report);
        return;
    }
    // The printer pages are written from the run's figures; the graph takes its columns back afterwards.
    const int graphed = give_back_run_columns();
    int pages = run_report_print_step(report);
    if (report_prints_any_count(report)) g_current_report_id = report;
    if (pages >= 1 || report_prints_any_count(report)) print_report_pages(dialog, pages, g_print_code);
    if (graphed) take_report_columns_again();
}

int report_has_year_breakdown(std::int32_t report) { return report == REPORT_ACCOUNTS_IN_OUT && !g_in_out_by_groups; }

int print_selected_year_breakdown(WindowHandle owner, const char* label) {
    if (write_selected_year_breakdown(label) != 2) return 0;
    const char* text = label ? label : "";
    g_breakdown_year = static_cast<std::int32_t>(std::strtod(text, nullptr));
    std::int32_t code = std::strchr(text, 'I') ? 9 : 10;
    // The report's own pages are written again by its next Print; its code comes back after the job.
    std::int32_t shown_code = g_print_code;
    g_print_code = code;
    int printed = print_report_pages(owner, 2, code);
    g_print_code = shown_code;
    return printed;
}

void close_report_viewer_state() {
    // The cash-flow statement's command puts its own tabs back once its export is written.
    const bool restore_tabs = g_current_report_id != REPORT_CASH_FLOW;
    close_report_columns_graph();
    g_report_viewer_open = 0;
    g_report_viewer_window = nullptr;
    g_print_code = 0;
    g_current_report_id = 0;
    g_cash_flow_mode = 0;
    if (restore_tabs) restore_tabs_after_viewer();
}

void close_report_viewer_by_close_box() {
    close_report_viewer_state();
    g_viewer_first_layout = 1;
    g_initial_list_width = 0;
    g_report_columns_graph = 0;
}
