// The reports' commands of the main window: each report built from the last run, shown in the Reports viewer
// and kept as its export file when the viewer closes; the account-rate steps the viewer's keys send.
#include "planner/host/command_handlers.h"

#include "planner/host/main_tab_view.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/reports/report_export.h"
#include "planner/reports/report_steps.h"
#include "planner/reports/report_viewer.h"
#include "planner/model/command_ids.h"
#include "planner/model/command_line_switches.h"
#include "planner/host/command_steps.h"
#include "planner/model/display_state.h"
#include "planner/host/group_report_menu.h"
#include "planner/host/main_window_state.h"
#include "planner/host/projection.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/account_picker_state.h"
#include "planner/model/run_state.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/tab_control.h"
#include "platform/window_messages.h"

namespace {

// The tab switch takes this request while no viewer is open.
constexpr int CASH_FLOW_TAB_CODE = 9999;

void show_cash_flow_tab(int tab) {
    select_tab_with_code(tab, CASH_FLOW_TAB_CODE);
    platform_repaint_window(g_main_window);
}

void show_report(std::int32_t report) {
    if (g_report_viewer_open) return;
    const bool cash_flow = report == REPORT_CASH_FLOW;
    if (report == REPORT_GROUP_IN_OUT) {
        restore_main_tab_view();
        if (!update_group_report_menu()) return;
    }
    if (cash_flow) show_cash_flow_tab(2);
    // Reports from the last random run keep it; the Incoming report projects anyway.
    if (!g_reports_without_recalc || report == REPORT_INCOMING) project_scenario();
    // A report that showed nothing keeps the export files of the last one that did.
    const bool shown = begin_report(report);
    if (shown) {
        // The statement's open step switched the tabs to the income/expenses wording; closing switches back.
        // Closing the viewer puts the main window's tab view back.
        show_report_viewer(g_hinstance, g_main_window);
        if (cash_flow) {
            g_cash_flow_mode = 0;
            rebuild_tabs_keeping_selection();
        }
        export_shown_report(report);
    }
    end_report(report);
    // The cash-flow statement puts the tabs back itself, once its export is written.
    if (cash_flow) show_cash_flow_tab(g_previous_tab);
}

int bounded_account_rows() {
    return g_account_count < 0 ? 0 : (g_account_count > ACCOUNT_COUNT_MAX ? ACCOUNT_COUNT_MAX : g_account_count);
}

int slot_of(int row) {
    int slot = g_accounts[row].slot;
    return slot >= 0 && slot < ACCOUNT_COUNT_MAX ? slot : -1;
}

// After a rate step: the run again (quietly unless the viewer shows it) and the open pane brought up to date.
void refresh_after_rate_step() {
    if (!g_report_viewer_open) g_quiet = 1;
    project_scenario();
    if (g_accounts_pane_open) {
        g_accounts_pane_open = 0;
        if (g_accounts_pane) platform_destroy_window(g_accounts_pane);
        g_accounts_pane = nullptr;
        g_recalc_needed = 1;
        select_tab_with_code(1, 1011);
    } else if (g_event_list_open) {
        describe_events();
        select_tab_with_code(2, 1008);
    } else if (g_results_open) {
        select_tab_with_code(3, 1010);
    } else if (g_display_pane) {
        platform_repaint_window(g_display_pane);
    }
    g_quiet = 0;
}

void step_account_rates(int direction) {
    if (!g_report_viewer_open) g_quiet = 1;
    for (int row = 0; row < bounded_account_rows(); ++row)
        if (int slot = slot_of(row); slot >= 0) g_accounts[row].initial_rate += direction * g_account_rate_increment[slot];
    refresh_after_rate_step();
}

// The rates as entered, while steps moved them.
void restore_entered_rates() {
    if (g_incremental_rates_active != 1) return;
    g_scenario_options.incremental_rate_step = 0.0f;
    for (int row = 0; row < ACCOUNT_COUNT_MAX; ++row)
        if (int slot = slot_of(row); slot >= 0) g_accounts[row].initial_rate = g_account_original_rate[slot];
    refresh_after_rate_step();
}

void clear_rate_steps() {
    if (g_rate_increments_set != 1) return;
    g_rate_increments_set = 0;
    g_scenario_options.incremental_rate_step = 0.0f;
    for (int row = 0; row < ACCOUNT_COUNT_MAX; ++row)
        if (int slot = slot_of(row); slot >= 0) g_account_rate_increment[slot] = 0.0f;
    refresh_after_rate_step();
}

}  // namespace

std::int32_t handle_report_command(int command) {
    switch (command) {
    case CMD_RATES_STEP_UP: step_account_rates(1); return 0;
    case CMD_RATES_STEP_DOWN: step_account_rates(-1); return 0;
    case CMD_RATES_RESTORE_ENTERED: restore_entered_rates(); return 0;
    case CMD_RATES_CLEAR_STEPS: clear_rate_steps(); return 0;
    default: break;
    }
    auto report = static_cast<std::int32_t>(command);
    if (!report_has_steps(report)) return COMMAND_NOT_HANDLED;
    show_report(report);
    return 0;
}
