// The tab switch of the main window: which pane each tab shows, hides or destroys, and which run it starts.
#include "planner/host/win32/main_window_procs.h"

#include "planner/model/account_totals.h"
#include "planner/editors/win32/accounts_pane.h"
#include "planner/editors/event_list_act.h"
#include "planner/editors/win32/event_list_pane.h"
#include "planner/editors/scenario_group_filter.h"
#include "planner/engine/event_order.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/reports/win32/results_pane.h"
#include "planner/model/display_state.h"
#include "planner/host/win32/list_panes.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/win32/list_panes.h"
#include "planner/host/main_window_state.h"
#include "planner/host/menu_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/host/projection.h"
#include "planner/host/rmd_event_refresh.h"
#include "planner/model/settings_files.h"
#include "planner/model/startup_state.h"
#include "planner/host/tab_requests.h"
#include "planner/host/tab_strip.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"

namespace {

HWND as_window(WindowHandle w) { return static_cast<HWND>(w); }
HINSTANCE instance() { return static_cast<HINSTANCE>(g_hinstance); }

void highlight(int tab, int on) {
    SendMessageA(as_window(g_tab_control), TCM_HIGHLIGHTITEM, static_cast<WPARAM>(tab), MAKELPARAM(on ? 1 : 0, 0));
}

void select_and_highlight(int tab) {
    SendMessageA(as_window(g_tab_control), TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    highlight(tab, 1);
}

void destroy(WindowHandle& pane) {
    if (pane && IsWindow(as_window(pane))) DestroyWindow(as_window(pane));
    if (g_current_pane == pane) g_current_pane = nullptr;
    pane = nullptr;
}

void hide(WindowHandle pane) {
    if (pane && IsWindow(as_window(pane))) ShowWindow(as_window(pane), SW_HIDE);
}

// The pane being left goes, unless it is the Results tab's (which is hidden and kept). The empty stand-in of
// the Results tab goes like any other pane.
void drop_previous_pane(int left_tab) {
    if (!g_previous_pane || g_previous_pane == g_current_pane) return;
    if (left_tab == 3 && g_previous_pane == g_results_pane) return;
    if (IsWindow(as_window(g_previous_pane))) DestroyWindow(as_window(g_previous_pane));
    if (g_previous_pane == g_graph_pane) g_graph_pane = nullptr;
    g_previous_pane = nullptr;
}

void destroy_start_pane() {
    if (g_start_pane) {
        if (IsWindow(as_window(g_start_pane))) DestroyWindow(as_window(g_start_pane));
        if (g_graph_pane == g_start_pane) g_graph_pane = nullptr;
        g_start_pane = nullptr;
        if (g_splash_bitmap) DeleteObject(g_splash_bitmap);
        g_splash_bitmap = nullptr;
    } else {
        g_viewer_refresh_blocked = 1;
    }
}

// A pane from template plot1 run by `proc`, placed in the tab area and shown; it becomes the current pane.
HWND create_plot1_pane(DLGPROC proc) {
    HWND pane = CreateDialogParamA(instance(), "plot1", as_window(g_main_window), proc, 0);
    if (pane) {
        place_pane(pane);
        ShowWindow(pane, SW_SHOW);
    }
    g_current_pane = pane;
    g_display_pane = pane;
    return pane;
}

HWND create_graph_pane() { return create_plot1_pane(plot1_dialog_proc); }

// The Scenario tab shows an empty pane until its pane is part of the program.
HWND create_empty_pane() { return create_plot1_pane(empty_pane_dialog_proc); }

// The Accounts tab: its pane in the tab area with the account list, laid out with the net-worth lines.
void create_accounts_tab() {
    HWND pane = as_window(create_accounts_pane(g_hinstance, g_main_window));
    if (!pane) {
        create_empty_pane();
        return;
    }
    place_pane(pane);
    ShowWindow(pane, SW_SHOW);
    g_current_pane = g_display_pane = g_accounts_pane = pane;
    g_accounts_pane_open = 1;
    g_accounts_list_view = create_accounts_list(pane, g_hinstance, 0, 0, g_pane_width - 20, g_list_height);
    layout_accounts_pane(g_main_window);
}

// The Scenario tab: its pane in the tab area with the event list, described and filtered by scenario group.
void create_scenario_tab() {
    g_event_sort_mode = g_event_list_click_state;
    sort_events();
    sort_events_by_name();
    HWND pane = as_window(create_event_list_pane(g_hinstance, g_main_window));
    if (!pane) {
        create_empty_pane();
        return;
    }
    place_pane(pane);
    // The main window records the Scenario pane it made: the pane's own code (the editors) keeps its handle
    // apart and does not reach the main window's state.
    g_current_pane = g_display_pane = g_event_list_pane = pane;
    g_event_list_open = 1;
    g_results_open = 0;
    create_event_list(pane, g_hinstance, 0, 0, g_pane_width - 20, g_list_height + 50);
    apply_scenario_group_filter();
    layout_scenario_pane(g_main_window);
    ShowWindow(pane, SW_SHOW);
    restore_event_list_view();
}

void show_start_pane_once() {
    if (g_skip_start_pane == 1) g_start_pane_done = 1;
    if (g_start_pane_done) return;
    g_recalc_needed = 1;
    project_scenario();
    g_start_pane = CreateDialogParamA(instance(), "kqsoftware", as_window(g_tab_control), start_pane_dialog_proc, 0);
    if (g_start_pane) {
        ShowWindow(as_window(g_start_pane), SW_SHOW);
        UpdateWindow(as_window(g_start_pane));
        Sleep(2000);
    }
    g_start_pane_done = 1;
}

// What every graph tab resets of the graph code's state.
void reset_graph_view() {
    g_report_columns_graph = 0;
    g_active_panel = 0;
    reset_graph_year_range();
}

void summary_tab(int left_tab) {
    reset_graph_view();
    g_accounts_pane_open = g_event_list_open = 0;
    g_graph_tab = 0;
    hide(g_results_pane);
    hide(g_previous_pane);
    SendMessageA(as_window(g_toolbar), TB_ENABLEBUTTON, 403, MAKELPARAM(0, 0));
    if (g_recalc_needed) project_scenario();
    show_start_pane_once();
    destroy_start_pane();
    g_start_pane_done = 1;
    g_summary_panel = 1;
    rebuild_tab_strip();
    copy_text(g_graph_title, " Net Worth ");
    g_graph_kind = 1;
    g_line_graph = 1;
    g_bar_style = 0;
    g_graph_print_kind = 1;
    g_pie_source_kind = 1;
    enable_result_menus();
    create_graph_pane();
    drop_previous_pane(left_tab);
    select_and_highlight(0);
    InvalidateRect(as_window(g_main_window), nullptr, TRUE);
}

// The Results pane asked to be kept while its Initial Values command runs, and it still exists.
bool results_pane_kept() { return g_results_pane_built && g_results_pane && IsWindow(as_window(g_results_pane)); }

// The Results tab: a new pane with its list, laid out, and the projection run into the list.
void results_tab() {
    if (results_pane_kept()) {
        // The pane that asked for Initial Values stays; it reruns into its own list when the dialog is done.
        ShowWindow(as_window(g_results_pane), SW_SHOW);
        g_current_pane = g_display_pane = g_results_pane;
        g_results_built = 1;
        g_results_open = 1;
        return;
    }
    destroy(g_results_pane);
    HWND pane = as_window(create_results_pane(g_main_window, instance()));
    if (pane) {
        g_results_pane = g_results_window = pane;
        WindowHandle list = create_results_list(pane, instance(), 10, 10, 100, 100);
        adopt_results_list(list);
        if (list) ShowWindow(as_window(list), SW_SHOW);
        layout_results_pane(g_main_window, pane);
    }
    g_current_pane = pane;
    g_display_pane = pane;
    // The pane stays hidden while the run fills its list, fits its columns and scrolls it: a hidden list paints
    // nothing, so its rows are painted once, when the pane shows, and not after every step.
    project_scenario();
    g_results_built = 1;
    g_results_open = 1;
    if (pane) {
        SendMessageA(pane, WM_COMMAND, g_results_view_mode == 1 ? 107 : 112, 0);
        // Above the tab control, whose page area would hide the list.
        SetWindowPos(pane, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    }
}

void list_tab(int tab, int left_tab) {
    if (tab == 2) refresh_stale_rmd_events();  // the event list shows the rebuilt events
    g_graph_tab = 0;
    g_summary_panel = 0;
    hide(g_previous_pane);
    if (tab != 3) hide(g_results_pane);
    destroy_start_pane();
    g_start_pane_done = 1;
    disable_result_menus();
    rebuild_tab_strip();
    select_and_highlight(tab);
    g_recalc_needed = 1;
    g_accounts_pane_open = 0;
    g_accounts_pane = g_accounts_list_view = nullptr;
    if (tab == 3) {
        results_tab();
    } else {
        project_scenario();
        if (tab == 1)
            create_accounts_tab();
        else
            create_scenario_tab();
    }
    drop_previous_pane(left_tab);
    if (tab == 1) refresh_stale_rmd_events();
    InvalidateRect(as_window(g_main_window), nullptr, TRUE);
}

void graph_tab(int tab, int left_tab) {
    g_viewer_refresh_blocked = 1;
    g_event_list_open = g_accounts_pane_open = 0;
    hide(g_previous_pane);
    reset_graph_view();
    destroy_start_pane();
    g_start_pane_done = 1;
    g_summary_panel = 0;
    enable_result_menus();
    if (tab != 4 && g_recalc_needed) project_scenario();
    rebuild_tab_strip();
    select_and_highlight(tab);
    set_graph_tab_state(tab);
    g_graph_tab = tab;
    create_graph_pane();
    drop_previous_pane(left_tab);
    hide(g_results_pane);
    InvalidateRect(as_window(g_tab_control), nullptr, TRUE);
}

// The tab of the report-columns graph the Reports viewer opened: the chosen columns stand in the run's
// balance table meanwhile, so no run is made and the strip is not rebuilt (that would drop the tab).
void report_columns_tab(int tab, int left_tab) {
    g_viewer_refresh_blocked = 1;
    g_event_list_open = g_accounts_pane_open = 0;
    hide(g_previous_pane);
    g_active_panel = 0;
    reset_graph_year_range();
    destroy_start_pane();
    g_start_pane_done = 1;
    g_summary_panel = 0;
    select_and_highlight(tab);
    g_report_columns_graph = 1;
    g_graph_kind = g_report_graph_kind;
    g_graph_first_column = 0;
    g_graph_end_column = g_series_count = g_report_graph_name_count;
    copy_text(g_graph_title, "Selected Report Columns");
    g_graph_tab = tab;
    create_graph_pane();
    drop_previous_pane(left_tab);
    hide(g_results_pane);
    InvalidateRect(as_window(g_tab_control), nullptr, TRUE);
}

}  // namespace

void switch_tab(const NMHDR& header) {
    // Only the fields are kept: the header itself lives on the sender's stack. Only a request the switch takes
    // is kept, so the toolbar's own notifications never stand in for the tab asked for last.
    const TabRequest incoming = {header.hwndFrom, static_cast<std::int32_t>(header.idFrom),
                                 static_cast<std::int32_t>(header.code)};
    if (!g_add_event_open) {
        if (!tab_request_accepted(incoming.code, g_report_viewer_open, g_agreement_state)) return;
        g_tab_request = incoming;
    }
    const TabRequest request = g_tab_request;
    if (!tab_request_accepted(request.code, g_report_viewer_open, g_agreement_state)) return;

    int tab = request.code == TAB_SELECTION_CHANGED ? TabCtrl_GetCurSel(as_window(g_tab_control)) : request.id;
    if (tab < 0) return;
    const int left_tab = g_current_tab;
    const bool report_columns = g_report_graph_name_count > 0 && tab == g_report_graph_kind;
    g_previous_tab = tab;
    if (tab != 2) {
        g_event_list_pane = nullptr;   // the pane goes with the tab left
        g_event_list_open = 0;
    }
    // The viewer's percent reports keep their mode while their columns are graphed.
    if (tab != g_extra_graph_tab && !report_columns) g_percent_mode = 0;
    if (g_current_pane) {
        highlight(g_current_tab, 0);
        g_previous_pane = g_current_pane;
    }
    highlight(tab, 1);
    g_main_menu = GetMenu(as_window(g_main_window));
    if (g_recalc_needed && !(tab == 3 && results_pane_kept())) {
        destroy(g_results_pane);
        g_results_built = 0;
    }
    if ((tab == 0 || tab > 3) && !report_columns) {
        sum_accounts_by_type();
        if (g_recalc_needed || !g_results_built) project_scenario();
    }
    if (tab != 3) g_results_open = 0;
    if (g_add_event_open && tab != 2) {
        destroy(g_add_event_window);
        g_add_event_open = 0;
    }
    BringWindowToTop(as_window(g_main_window));

    if (tab <= 14) {
        g_run_blocked = 0;
        if (tab != 1) g_event_sort_mode = 0;
        if (tab <= 3) g_quiet = 0;
    }
    if (report_columns)
        report_columns_tab(tab, left_tab);
    else if (tab == 0)
        summary_tab(left_tab);
    else if (tab <= 3)
        list_tab(tab, left_tab);
    else if (tab <= 13)
        graph_tab(tab, left_tab);
    else
        InvalidateRect(as_window(g_tab_control), nullptr, TRUE);
    g_current_tab = tab;
}
