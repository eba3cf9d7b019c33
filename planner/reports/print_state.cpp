// The shared print state.
#include "planner/reports/print_state.h"

#include "planner/reports/page_header.h"
#include "planner/model/report_state.h"
#include "planner/model/open_dialogs.h"

std::int32_t g_printer_line_height = 50;
std::int32_t g_printer_logpixelsx = 0;
// Until a printer is measured: a Letter page at margins of an inch (assume_letter_page_capacity).
std::int32_t g_lines_per_page = 42;
std::int32_t g_lines_per_page_graphs = 28;

std::int32_t g_print_collate = 0;
std::int32_t g_graph_print_job = 0;
std::int32_t g_print_summary_graph = 0;
std::int32_t g_summary_graph_part = 0;
std::int32_t g_results_to_print_file = 0;
std::int32_t g_printing_scenario_events = 0;
std::int32_t g_printing = 0;
std::int32_t g_print_continue = 1;
std::int32_t g_viewer_graph_style = 0;

void clear_print_flags() {
    g_graph_print_job = 0;
    g_print_summary_graph = 0;
    g_summary_graph_part = 0;
    g_results_to_print_file = 0;
    g_printing_scenario_events = 0;
    g_printing = 0;
    g_print_continue = 1;
    g_print_current_graph = 0;
    g_print_busy = 0;
    g_print_run = 0;
}
