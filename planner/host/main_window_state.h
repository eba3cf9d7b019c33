// The main window, its controls and panes, and the tab and layout state the window procedure keeps.
#pragma once
#include "planner/model/report_state.h"   // g_results_built
#include "platform/menu_items.h"
#include "platform/window_handle.h"

#include <cstdint>

extern WindowHandle g_main_window;
extern void* g_hinstance;               // the program instance (an HINSTANCE on Windows)
extern MenuHandle g_main_menu;          // the menu retiremenu of the main window
extern WindowHandle g_toolbar;
extern WindowHandle g_tab_control;

// Tabs and panes.
extern std::int32_t g_current_tab;      // the tab shown (set at the end of every switch)
extern std::int32_t g_previous_tab;     // the tab being switched to while a switch runs
extern WindowHandle g_current_pane;     // the pane shown in the tab area (none before the first switch)
extern WindowHandle g_previous_pane;    // the pane that was current when the switch began
extern WindowHandle g_accounts_pane;
extern WindowHandle g_event_list_pane;
extern WindowHandle g_results_pane;
extern WindowHandle g_accounts_list_view;
extern WindowHandle g_results_list;
extern WindowHandle g_event_list_view;
extern WindowHandle g_results_window;   // the window the Results pane recorded for itself
extern WindowHandle g_graph_pane;       // the graph pane (or start pane) last created
extern WindowHandle g_start_pane;
extern WindowHandle g_display_pane;     // the pane display-option commands repaint
extern std::int32_t g_start_pane_done;  // 1 once the start pane was shown or skipped; never cleared
extern std::int32_t g_accounts_pane_open;
extern std::int32_t g_event_list_open;
extern std::int32_t g_results_open;
extern std::int32_t g_next_tab_index;   // where the next account tab is inserted (9 after the fixed tabs)
extern char g_account_tab_captions[5][24];

// A copy of the last tab request taken: the request's own header lives on its sender's stack, so only its
// fields are kept.
struct TabRequest {
    WindowHandle from;
    std::int32_t id;
    std::int32_t code;
};
extern TabRequest g_tab_request;

// Layout metrics.
extern std::int32_t g_tab_header_height;   // tab rows x 19 + 10
extern std::int32_t g_pane_area_width;
extern std::int32_t g_pane_area_height;
extern std::int32_t g_pane_width;
extern std::int32_t g_pane_height;
