// The reports' commands of the main window: each report built from the last run, shown in the Reports viewer
// and kept as its export file when the viewer closes.
#include "planner/shell/command_handlers.h"

#include "planner/reports/report_ids.h"
#include "planner/reports/report_state.h"
#include "planner/reports/report_steps.h"
#include "planner/reports/report_viewer.h"
#include "planner/shell/command_ids.h"
#include "planner/shell/command_line_switches.h"
#include "planner/shell/command_steps.h"
#include "planner/shell/display_state.h"
#include "planner/shell/main_window_state.h"
#include "planner/shell/projection.h"

namespace {

void show_report(std::int32_t report) {
    if (g_report_viewer_open) return;
    if (!g_reports_without_recalc) project_scenario();
    if (begin_report(report)) show_report_viewer(g_hinstance, g_main_window);
    end_report(report);
}

}  // namespace

std::int32_t handle_report_command(int command) {
    auto report = static_cast<std::int32_t>(command);
    if (!report_has_steps(report)) return COMMAND_NOT_HANDLED;
    show_report(report);
    return 0;
}
