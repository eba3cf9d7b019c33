// The main window's print commands: the scenario events listing, the Results screen listing, the page setup,
// the print preview, the graph prints, and the graph font size.
#include "planner/host/command_handlers.h"

#include "planner/editors/scenario_group_filter.h"
#include "planner/engine/result_lines.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/reports/graph_page_services.h"
#include "planner/reports/page_header.h"
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/reports/schedule_listing.h"
#include "planner/reports/schedule_listing_page.h"
#include "planner/reports/summary_graph_print.h"
#include "planner/reports/window_contents_print.h"
#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/host/command_steps.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/startup_state.h"
#include "platform/window_messages.h"

namespace {

constexpr int RESULTS_TAB = 3;
constexpr int RESULTS_TAB_PRINT_CODE = 1039;

// After a listing was cut into pages: its job, or the box of an empty listing.
void print_listing(int count, const char* caption) {
    g_print_code = 0;
    g_report_page_count = count;
    if (count > 0) {
        print_schedule_pages(g_main_window, count);
        close_print_dialog_printer();
    } else {
        error_box("Cannot print file!", caption);
    }
}

void print_scenario_events(int selected) {
    if (g_report_viewer_open) return;
    if (selected) g_print_selected_events = 1;
    std::int16_t show_group_only = g_scenario_options.show_included_group_only;
    g_scenario_options.show_included_group_only = g_print_selected_events ? 1 : 0;
    std::int16_t listed_group_only = g_scenario_options.show_included_group_only;
    apply_scenario_group_filter();
    std::uint8_t outside_viewer = g_scenario_options.external_report_viewer;
    g_scenario_options.external_report_viewer = 0;
    g_report_graphs_allowed = 0;
    g_scenario_text_only = 1;
    g_print_run = 1;
    g_print_busy = 1;
    g_printing_scenario_events = 1;
    float final_net_worth = g_final_net_worth;
    float final_purchasing_power = g_final_purchasing_power;
    run_scenario(g_main_window, RUN_MODE_PRINT_FILE);
    run_scenario(g_main_window, RUN_MODE_LIST);
    int count = paginate_schedule_file();
    if (event_list_pane_handle()) {
        g_final_net_worth = final_net_worth;
        g_final_purchasing_power = final_purchasing_power;
        describe_events();
        lay_out_scenario_pane();
        platform_repaint_window(event_list_pane_handle());
    }
    print_listing(count, "Print Scenario");
    g_scenario_options.show_included_group_only = show_group_only;
    clear_print_flags();
    g_suppress_result_lines = 0;
    g_scenario_text_only = 0;
    g_print_selected_events = 0;
    g_scenario_options.external_report_viewer = outside_viewer;
    // The events hidden by the group filter follow the option again, also with the Scenario pane closed, so
    // that later runs leave out what the user's filter leaves out.
    bool pane_open = event_list_pane_handle() != nullptr;
    if (pane_open || listed_group_only != show_group_only) apply_scenario_group_filter();
    if (pane_open) select_tab_with_code(2, 1008);
}

// The Summary Graph document (918), or its first page for the Summary view's Print Current Graph.
void print_summary_graph_document(int part) {
    std::uint8_t outside_viewer = g_scenario_options.external_report_viewer;
    if (part == 0) g_scenario_options.external_report_viewer = 0;
    g_summary_graph_part = part;
    g_print_summary_graph = 1;
    g_graph_print_job = 1;
    if (run_print_dialog(g_main_window, 1)) {
        print_summary_graph(SummaryGraphTarget::printer, nullptr, part == 0 ? 0 : 1);
        close_print_dialog_printer();
    }
    clear_print_flags();
    g_scenario_options.external_report_viewer = outside_viewer;
}

// Print Current Graph: page 1 of the summary document on the Summary view, else the graph shown.
void print_graph_shown() {
    if (g_panel_selector != 0) {
        print_summary_graph_document(1);
        return;
    }
    g_print_current_graph = 1;
    g_print_busy = 1;
    g_graph_print_job = 1;
    if (!run_print_dialog(g_main_window, 1)) {
        platform_repaint_window(g_display_pane);
        clear_print_flags();
        return;
    }
    if (!print_single_graph()) report_print_failure(g_main_window);
    close_print_dialog_printer();
    clear_print_flags();
}

void print_results_screen() {
    if (g_report_viewer_open) return;
    std::uint8_t outside_viewer = g_scenario_options.external_report_viewer;
    g_scenario_options.external_report_viewer = 0;
    select_tab_with_code(RESULTS_TAB, RESULTS_TAB_PRINT_CODE);
    if (raise_open_dialogs()) {
        g_scenario_options.external_report_viewer = outside_viewer;
        return;
    }
    g_print_selected_events = 1;
    g_print_run = 1;
    g_print_busy = 1;
    run_scenario(g_main_window, RUN_MODE_PRINT_FILE);
    run_scenario(g_main_window, RUN_MODE_LIST);
    int count = paginate_schedule_file_long();
    g_current_report_id = REPORT_RESULTS_SCREEN;
    print_listing(count, "Print Results");
    clear_print_flags();
    g_suppress_result_lines = 0;
    g_print_selected_events = 0;
    g_scenario_options.external_report_viewer = outside_viewer;
}

// The preview of the Results listing: the one place the listing is cut into preview pages, so that the
// preview shows the pages a later job prints.
void preview_results() {
    g_percent_mode = 0;
    g_print_run = 1;
    g_print_busy = 1;
    run_scenario(g_main_window, RUN_MODE_PRINT_FILE);
    g_print_code = 0;
    g_graph_print_job = 0;
    g_print_summary_graph = 0;
    g_summary_graph_part = 0;
    g_report_page_count = paginate_schedule_file_long();
    if (g_report_page_count > 0) show_print_preview(g_main_window);
    else error_box("Cannot print file!", "Print Results");
    clear_print_flags();
    g_suppress_result_lines = 0;
}

void change_display_font(int step) {
    int height = g_display_font_height + step;
    if (height < 13 || height > 23) return;
    g_display_font_height = height;
    recreate_display_font(height);
    platform_repaint_window(g_main_window);
}

}  // namespace

std::int32_t handle_print_command(int command) {
    switch (command) {
    case CMD_PRINT_ALL_EVENTS: print_scenario_events(0); return 0;
    case CMD_PRINT_SELECTED_EVENTS:
        if (g_report_viewer_open) return 0;
        print_scenario_events(1);
        return 0;
    case CMD_PRINT_RESULTS_SCREEN: print_results_screen(); return 0;
    case CMD_PAGE_SETUP:
        if (raise_open_dialogs()) return 0;
        run_page_setup(g_main_window);
        return 0;
    case CMD_PRINT_PREVIEW: preview_results(); return 0;
    case CMD_PRINT_SUMMARY_GRAPH: print_summary_graph_document(0); return 0;
    case CMD_PRINT_CURRENT_GRAPH:
    case CMD_PRINT_TOOLBAR:
    case CMD_PRINT_CURRENT_GRAPH_ALT: print_graph_shown(); return 0;
    case CMD_PRINT_WINDOW_CONTENTS: print_window_contents(g_display_pane); return 0;
    case CMD_DISPLAY_931: change_display_font(-1); return 0;
    case CMD_DISPLAY_932: change_display_font(1); return 0;
    default: return COMMAND_NOT_HANDLED;
    }
}
