// The main window's tab view after a report: the open pane's tab highlighted and shown again.
#include "planner/host/main_tab_view.h"

#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/main_window_state.h"
#include "planner/host/tab_requests.h"
#include "planner/host/tab_strip.h"
#include "platform/tab_control.h"
#include "platform/window_messages.h"

#include <string>

namespace {

constexpr int TAB_NOTIFICATION = 9990;

void show_tab(int tab, bool select) {
    if (select) platform_tab_select(g_tab_control, tab);
    platform_tab_highlight(g_tab_control, tab, 1);
    platform_send_notification(g_main_window, g_tab_control, tab, TAB_NOTIFICATION);
}

}  // namespace

void restore_main_tab_view() {
    if (g_current_report_id == REPORT_CASH_FLOW) return;
    if (g_accounts_pane_open) {
        platform_tab_select(g_tab_control, 1);
        platform_tab_highlight(g_tab_control, 1, 1);
    } else if (g_event_list_open) {
        // The Scenario pane keeps the tab selection; its layout follows the notification.
        show_tab(2, false);
    } else if (g_results_open) {
        show_tab(3, true);
    } else {
        show_tab(0, true);
    }
    platform_repaint_window(g_main_window);
}

void add_report_columns_tab(const char* title) {
    rebuild_tab_strip();
    const int tab = g_next_tab_index;
    std::string text = std::string(title ? title : "") + " - Selected Columns";
    platform_tab_insert(g_tab_control, tab, text.c_str());
    g_report_graph_kind = tab;
    std::int32_t report = g_current_report_id;
    g_report_graph_trailing_rows = report == REPORT_INCOMING || report == REPORT_OUTGOING ||
                                           report == REPORT_INCOMING_EVENTS || report == REPORT_OUTGOING_EVENTS ||
                                           report == REPORT_ACCOUNT_GAINS_TAXES
                                       ? 1
                                       : 0;
    platform_tab_select(g_tab_control, tab);
    platform_tab_highlight(g_tab_control, tab, 1);
    platform_send_notification(g_main_window, g_tab_control, tab, TAB_CODE_ALWAYS_TOO);
    platform_repaint_window(g_main_window);
}
