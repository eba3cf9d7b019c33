// The main window, its controls and panes, and the tab and layout state the window procedure keeps.
#include "planner/host/main_window_state.h"

WindowHandle g_main_window = nullptr;
void* g_hinstance = nullptr;
MenuHandle g_main_menu = nullptr;
WindowHandle g_toolbar = nullptr;
WindowHandle g_tab_control = nullptr;

std::int32_t g_current_tab = 0;
std::int32_t g_previous_tab = 0;
WindowHandle g_current_pane = nullptr;
WindowHandle g_previous_pane = nullptr;
WindowHandle g_accounts_pane = nullptr;
WindowHandle g_event_list_pane = nullptr;
WindowHandle g_results_pane = nullptr;
WindowHandle g_accounts_list_view = nullptr;
WindowHandle g_results_list = nullptr;
WindowHandle g_event_list_view = nullptr;
WindowHandle g_results_window = nullptr;
WindowHandle g_graph_pane = nullptr;
WindowHandle g_start_pane = nullptr;
WindowHandle g_display_pane = nullptr;
std::int32_t g_start_pane_done = 0;
std::int32_t g_accounts_pane_open = 0;
std::int32_t g_event_list_open = 0;
std::int32_t g_results_open = 0;
std::int32_t g_next_tab_index = 9;
char g_account_tab_captions[5][24];
TabRequest g_tab_request = {nullptr, 0, 0};

std::int32_t g_tab_header_height = 29;
std::int32_t g_pane_area_width = 670;
std::int32_t g_pane_area_height = 500;
std::int32_t g_pane_width = 680;
std::int32_t g_pane_height = 600;
