// What the print jobs, the print dialog, the preview and the print commands share while a job runs, and the
// printer page capacity the page writers cut their printer page files by.
#pragma once
#include "planner/model/report_state.h"

#include <cstdint>

// Page capacity of the printer: the line height of its default font, its LOGPIXELSX, and the lines of a
// printed table page without and with the table graphs at the top. Never below 1.
extern std::int32_t g_printer_line_height;
extern std::int32_t g_printer_logpixelsx;
extern std::int32_t g_lines_per_page;
extern std::int32_t g_lines_per_page_graphs;

// The Collate box of the last job as the print dialog's flag (PRINT_COLLATE_FLAG, else 0); the next dialog starts so.
constexpr std::int32_t PRINT_COLLATE_FLAG = 0x10;
extern std::int32_t g_print_collate;
extern std::int32_t g_graph_print_job;         // 1: the print dialog offers no page range (a graph is printed)
extern std::int32_t g_print_summary_graph;     // the summary-graph document is printed or previewed
extern std::int32_t g_summary_graph_part;      // 1: page 1 only (from the Summary view), 2: the one-page variant
extern std::int32_t g_results_to_print_file;   // 1 while the preview button's run writes to the print file
extern std::int32_t g_printing_scenario_events;  // the scenario events listing is printed
extern std::int32_t g_printing;                // a listing job is between its first page and its end
extern std::int32_t g_print_continue;          // the abort check's answer: 1 go on
extern std::int32_t g_viewer_graph_style;      // for pdata.dat: 1 line graph, 2 bars, 0 neither

// Every flag a print command sets back to 0 (the capacity, the Collate choice and the page count stay).
void clear_print_flags();
