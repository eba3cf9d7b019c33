// The reports' table of steps: modes, the open step's generator and the Print step's generator.
#include "planner/reports/report_steps.h"

#include "planner/reports/account_balance_pages.h"
#include "planner/reports/account_report.h"
#include "planner/reports/allocation_pages.h"
#include "planner/reports/cash_flow_pages.h"
#include "planner/reports/compare_groups_pages.h"
#include "planner/engine/group_comparison.h"
#include "planner/reports/event_pages.h"
#include "planner/reports/in_out_pages.h"
#include "planner/reports/report_export.h"
#include "planner/model/report_ids.h"
#include "planner/reports/report_pages.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/reports/results_pages.h"
#include "planner/reports/summary_pages.h"
#include "planner/model/display_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"

namespace {

enum class Generator { detailed, results, summary, accounts, account_allocations, accounts_in_out, cash_flow, allocation, allocation_by_account, events, compare_groups };

struct ReportSteps {
    std::int32_t report;
    Generator generator;
    int kind;
    std::int32_t open_code;    // print code set by the open step; 0 leaves it
    std::int32_t print_code;
    std::int8_t percent;
    std::int8_t graphs;
};

const ReportSteps STEPS[] = {
    {REPORT_NET_WORTH, Generator::summary, 1, 1, 1, 0, 1},
    {REPORT_INCOMING, Generator::summary, 2, 2, 2, 0, 1},
    {REPORT_OUTGOING, Generator::summary, 3, 3, 3, 0, 1},
    {REPORT_ACCOUNTS, Generator::accounts, 0, 4, 4, 0, 1},
    {REPORT_ACCOUNT_ALLOCATIONS, Generator::account_allocations, 0, 4, 4, 1, 1},
    {REPORT_GROUP_ALLOCATIONS_VALUE, Generator::allocation, 1, 5, 5, 0, 1},
    {REPORT_GROUP_ALLOCATIONS_PERCENT, Generator::allocation, 1, 5, 5, 1, 1},
    {REPORT_ACCOUNT_ASSET_ALLOCATION_VALUE, Generator::allocation, 0, 16, 16, 0, 1},
    {REPORT_ACCOUNT_ASSET_ALLOCATION_PERCENT, Generator::allocation, 0, 16, 16, 1, 1},
    {REPORT_ASSET_ALLOCATION_BY_ACCOUNT, Generator::allocation_by_account, 0, 15, 15, 1, 0},
    {REPORT_INCOMING_EVENTS, Generator::events, 0, 6, 6, 0, 0},
    {REPORT_OUTGOING_EVENTS, Generator::events, 1, 7, 7, 0, 0},
    {REPORT_ACCOUNTS_IN_OUT, Generator::accounts_in_out, 0, 8, 8, 0, 0},
    {REPORT_GROUP_IN_OUT, Generator::accounts_in_out, 1, 8, 8, 0, 0},
    {REPORT_CASH_FLOW, Generator::cash_flow, 0, 0, REPORT_CASH_FLOW, 0, 0},
    {REPORT_COMPARE_GROUPS, Generator::compare_groups, 0, REPORT_COMPARE_GROUPS, REPORT_COMPARE_GROUPS, 0, 1},
    {REPORT_DETAILED, Generator::detailed, 0, 0, REPORT_DETAILED, 0, 0},
    {REPORT_INCOMING_OUTGOING_SUMMARY, Generator::results, 1, 0, REPORT_INCOMING_OUTGOING_SUMMARY, 0, 0},
    {REPORT_GAIN_TAX_SUMMARY, Generator::results, 2, 0, REPORT_GAIN_TAX_SUMMARY, 0, 0},
    {REPORT_PORTFOLIO_ROR, Generator::results, 3, 0, REPORT_PORTFOLIO_ROR, 0, 0},
};

const ReportSteps* find_steps(std::int32_t report) {
    for (const ReportSteps& steps : STEPS)
        if (steps.report == report) return &steps;
    return nullptr;
}

// The one-account reports write their pages again for the account in the row the Accounts pane remembered,
// after the list is filled again in its sort order.
int run_account_report_open_step(std::int32_t report) {
    refill_accounts_in_sort_order();
    if (g_account_count <= 0 || g_account_count > ACCOUNT_COUNT_MAX) return 0;
    const int row = g_account_report_row >= 0 && g_account_report_row < g_account_count ? g_account_report_row : 0;
    char name[sizeof AccountRecord::name];
    copy_text(name, g_accounts[row].name);
    g_report_page_count = write_account_report(name, report == REPORT_ACCOUNT_IN_OUT ? 1 : 2);
    g_print_code = report;
    return g_report_page_count;
}

int account_columns() { return g_account_count < 0 ? 0 : g_account_count; }

int generate(const ReportSteps& steps, PageTarget target) {
    // The percentage reports turn the percent mode on in their open and their print step alike.
    if (steps.percent) g_percent_mode = 1;
    // So does the group report its groups flag: its generator then reads the runs by group.
    if (steps.report == REPORT_GROUP_IN_OUT) g_in_out_by_groups = 1;
    switch (steps.generator) {
    // The run wrote the result tables the viewer lists; the detailed one gains its totals row.
    case Generator::detailed: return target == SCREEN_PAGES ? append_detailed_results_totals() : write_detailed_results_pages();
    case Generator::results: return target == SCREEN_PAGES ? 1 : write_results_summary_pages(steps.kind);
    case Generator::summary: return write_summary_pages(steps.kind, target);
    case Generator::accounts: return write_account_pages(account_columns() + 1, target);
    case Generator::account_allocations: {
        // The allocations write their screen file and their printer pages in both steps.
        int screen = write_account_pages(account_columns(), SCREEN_PAGES);
        int printed = write_account_pages(account_columns(), PRINTER_PAGES);
        return target == SCREEN_PAGES ? screen : printed;
    }
    case Generator::accounts_in_out: {
        if (target == PRINTER_PAGES) return write_accounts_in_out_report(PRINTER_PAGES);
        // The viewer's start writes the printer pages too, for its selected-year breakdown and Print.
        int screen = write_accounts_in_out_report(SCREEN_PAGES);
        if (screen > 0) write_accounts_in_out_report(PRINTER_PAGES);
        return screen;
    }
    case Generator::allocation: return write_allocation_report(steps.kind);
    case Generator::allocation_by_account: return write_allocation_pages();
    case Generator::compare_groups: return write_compare_groups_pages(target);
    case Generator::events: return write_events_report(steps.kind, target);
    case Generator::cash_flow:
        if (target == PRINTER_PAGES) return write_cash_flow_print_pages();
        // While the statement shows, the runs and the graph tabs speak of income and expenses.
        g_cash_flow_mode = 1;
        rebuild_tabs_keeping_selection();
        return write_cash_flow_report();
    }
    return 0;
}

}  // namespace

int report_has_steps(std::int32_t report) { return find_steps(report) != nullptr; }

int set_report_modes(std::int32_t report) {
    const ReportSteps* steps = find_steps(report);
    if (!steps) return 0;
    g_percent_mode = steps->percent;
    g_report_graphs_allowed = steps->graphs;
    g_in_out_by_groups = report == REPORT_GROUP_IN_OUT ? 1 : 0;
    return 1;
}

int run_report_open_step(std::int32_t report) {
    if (report == REPORT_ACCOUNT_IN_OUT || report == REPORT_ACCOUNT_GAINS_TAXES) return run_account_report_open_step(report);
    const ReportSteps* steps = find_steps(report);
    if (!steps) return 0;
    int pages = generate(*steps, SCREEN_PAGES);
    if (steps->open_code) g_print_code = steps->open_code;
    return pages;
}

int run_report_print_step(std::int32_t report) {
    const ReportSteps* steps = find_steps(report);
    g_report_page_count = 0;
    if (!steps) return 0;
    // The detailed pages load the table with the print code set, so the totals row is a row of them.
    if (steps->generator == Generator::detailed) g_print_code = steps->print_code;
    g_report_page_count = generate(*steps, PRINTER_PAGES);
    g_print_code = steps->print_code;
    return g_report_page_count;
}

int report_prints_any_count(std::int32_t report) {
    return report == REPORT_DETAILED || report == REPORT_INCOMING_OUTGOING_SUMMARY || report == REPORT_GAIN_TAX_SUMMARY ||
           report == REPORT_PORTFOLIO_ROR;
}

int begin_report(std::int32_t report) {
    if (!set_report_modes(report)) return 0;
    g_current_report_id = report;
    // The comparison table comes from a run of every compared group.
    if (report == REPORT_COMPARE_GROUPS && !write_group_summary_table(0)) return 0;
    int pages = run_report_open_step(report);
    if (report == REPORT_ASSET_ALLOCATION_BY_ACCOUNT && pages <= 0) return 0;
    return 1;
}

void end_report(std::int32_t report) {
    g_current_report_id = 0;
    g_percent_mode = 0;
    g_report_graphs_allowed = 0;
    g_cash_flow_mode = 0;
    if (report == REPORT_ACCOUNTS_IN_OUT || report == REPORT_GROUP_IN_OUT) g_in_out_by_groups = 0;
}

int begin_account_report(const char* account_name, std::int32_t report) {
    if (report != REPORT_ACCOUNT_IN_OUT && report != REPORT_ACCOUNT_GAINS_TAXES) return 0;
    copy_text(g_report_account_name, account_name);
    g_report_page_count = write_account_report(account_name, report == REPORT_ACCOUNT_IN_OUT ? 1 : 2);
    g_current_report_id = report;
    g_print_code = report;
    g_report_graphs_allowed = 0;
    g_percent_mode = 0;
    return g_report_page_count > 0;
}
