// What scenario_run writes for the Reports viewer's reports and for a drill-down.
#include "tools/report_views.h"

#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/reports/drill_lines.h"
#include "planner/model/report_ids.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_state.h"
#include "planner/reports/report_export.h"
#include "planner/reports/report_steps.h"
#include "planner/reports/table_pages.h"
#include "planner/reports/viewer_list.h"
#include "planner/model/display_state.h"
#include "tools/headless_session.h"

#include <cstdio>

namespace {

std::string g_report_account;

bool is_account_report(long id) { return id == REPORT_ACCOUNT_IN_OUT || id == REPORT_ACCOUNT_GAINS_TAXES; }

}  // namespace

void set_report_account(const char* name) { g_report_account = name ? name : ""; }

bool is_viewer_report_command(long id) {
    return id > 0 && id < 65536 && (is_account_report(id) || report_has_steps(static_cast<std::int32_t>(id)));
}

std::vector<std::string> viewer_report_lines(long id, bool print_pages) {
    std::vector<std::string> lines;
    auto report = static_cast<std::int32_t>(id);
    // The command's steps: the generator, the viewer's open step and list, the export after it.
    bool account = is_account_report(id);
    bool shown = account ? begin_account_report(g_report_account.c_str(), report) : begin_report(report);
    if (!account) run_report_open_step(report);
    if (shown && load_viewer_list(report, nullptr, 0)) {
        char title[200];
        report_viewer_title(report, title, sizeof title);
        lines.emplace_back(title);
        const ViewerList& list = g_viewer_list;
        std::string titles;
        for (int j = 0; j < g_report_list_column_count; ++j) titles += std::string(j ? "\t" : "") + list.titles[j];
        lines.push_back(titles);
        for (int r = 0; r < list.row_count; ++r) {
            std::string row;
            for (int j = 0; j < g_report_list_column_count; ++j) row += std::string(j ? "\t" : "") + list.cells[r][j];
            lines.push_back(row);
        }
    }
    // The one-account reports print the pages of their open and are not exported.
    if (shown && print_pages && !account) run_report_print_step(report);
    if (shown && !account) {
        export_shown_report(report);
        end_report(report);
    }
    g_current_report_id = 0;
    g_percent_mode = 0;
    return lines;
}

bool parse_drill_cell(const char* text, long* category, long* column, long* year) {
    char rest = 0;
    return text && std::sscanf(text, "%ld,%ld,%ld%c", category, column, year, &rest) == 3;
}

std::vector<std::string> drill_down_lines(long category, long column, long year, bool from_results, bool percent) {
    clear_drill_lines();
    g_drill_category = static_cast<std::int32_t>(category);
    g_drill_column = static_cast<std::int32_t>(column);
    g_drill_year = static_cast<std::int32_t>(year);
    g_drill_from_results = from_results ? 1 : 0;
    g_drill_total = 0.0f;
    g_percent_mode = percent ? 1 : 0;
    g_drill_active = 1;
    g_recalc_needed = 1;
    run_scenario(nullptr, 0);
    g_drill_active = 0;
    g_drill_from_results = 0;
    g_percent_mode = 0;
    remove_empty_drill_headings();
    return {g_drill_lines, g_drill_lines + g_drill_line_count};
}

bool parse_lines_per_page(const char* text) {
    if (!text) return false;
    // L alone keeps the lines beside the table graphs as they are (a Letter page's until a printer is known).
    std::string lines_text = text;
    std::string graphs_text;
    const std::size_t comma = lines_text.find(',');
    if (comma != std::string::npos) {
        graphs_text = lines_text.substr(comma + 1);
        lines_text.resize(comma);
    }
    long lines = 0, graphs = g_lines_per_page_graphs;
    if (!parse_tool_number(lines_text.c_str(), 2, 3000, &lines)) return false;
    if (comma != std::string::npos && !parse_tool_number(graphs_text.c_str(), 2, 3000, &graphs)) return false;
    if (graphs < 2) graphs = 2;
    g_lines_per_page = static_cast<std::int32_t>(lines);
    g_lines_per_page_graphs = static_cast<std::int32_t>(graphs);
    return true;
}

int write_table_pages(const char* kind) {
    std::string name = kind ? kind : "";
    if (name == "budget" || name == "itemized") {
        g_printing_budget = name == "budget" ? 1 : 0;
        return print_budget_pages();
    }
    if (name == "schedule") return print_loan_schedule_pages();
    if (name == "refinance") return print_refinance_pages();
    return -1;
}
