// The reports' commands of the main window: the result summaries shown in the Reports viewer. The other
// reports, the exports, Print and Page Setup are not served here yet.
#include "planner/shell/command_handlers.h"

#include "planner/reports/report_ids.h"
#include "planner/reports/report_state.h"
#include "planner/reports/report_viewer.h"
#include "planner/shell/command_ids.h"
#include "planner/shell/command_line_switches.h"
#include "planner/shell/command_steps.h"
#include "planner/shell/display_state.h"
#include "planner/shell/main_window_state.h"
#include "planner/shell/projection.h"

namespace {

// The result summaries have no generator: the run writes their page files, the viewer reads them.
void show_result_summary(std::int32_t report) {
    if (g_report_viewer_open) return;
    if (!g_reports_without_recalc) project_scenario();
    if (report == REPORT_PORTFOLIO_ROR) g_percent_mode = 1;
    g_current_report_id = report;
    show_report_viewer(g_hinstance, g_main_window);
    g_current_report_id = 0;
    g_percent_mode = 0;
}

}  // namespace

std::int32_t handle_report_command(int command) {
    switch (command) {
    case CMD_REPORT_IN_OUT_SUMMARY: show_result_summary(REPORT_INCOMING_OUTGOING_SUMMARY); return 0;
    case CMD_REPORT_GAIN_TAX_SUMMARY: show_result_summary(REPORT_GAIN_TAX_SUMMARY); return 0;
    case CMD_REPORT_RATE_OF_RETURN: show_result_summary(REPORT_PORTFOLIO_ROR); return 0;
    default: return COMMAND_NOT_HANDLED;
    }
}
