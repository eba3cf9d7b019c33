// The end of a projection run refreshes the open Reports viewer and brings it to the top.
#include "planner/engine/run_services.h"
#include "planner/model/report_state.h"
#include "planner/reports/report_viewer.h"
#include "platform/window_messages.h"

void refresh_report_viewer() {
    if (!g_report_viewer_open || g_viewer_refresh_blocked == 1 || !g_report_viewer_window) return;
    if (!platform_window_exists(g_report_viewer_window)) return;
    platform_send_command(g_report_viewer_window, VIEWER_REFRESH_COMMAND);
    g_viewer_refreshed = 1;
    platform_bring_window_to_top(g_report_viewer_window);
}
