// Report print jobs: the order the chosen pages print in, the printer page capacity, and printing a report's
// title page and page files through the print dialog, or handing the report to the outside viewer.
#pragma once
#include "planner/model/print_services.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The pages a job prints, in print order: pages from..to of 0..last (clipped to that range), each set of
// them once per copy when collated, else every page `copies` times before the next. Returns how many went
// into out (at most capacity).
int print_page_order(int from, int to, int last, int copies, int collate, int* out, int capacity);

struct PageCapacity {
    int line_height;
    int lines;         // a printed table page
    int lines_graphs;  // a page whose top the table graphs take
};
// The capacity of a page of the given height (VERTRES, or HORZRES in landscape) with the top and bottom
// device margins, from the font's cell height and external leading (50 units when both are 0). Both counts
// are at least 1.
PageCapacity printer_page_capacity(int font_height, int external_leading, int page_height, int top, int bottom,
                                   int landscape);
// The capacity of the printer whose surface this is, into g_printer_line_height, g_printer_logpixelsx,
// g_lines_per_page and g_lines_per_page_graphs; returns g_lines_per_page.
int compute_printer_lines_per_page(DrawSurface* surface);

// The page file of page p of the current report: "apage%d" for the one-account reports and the account
// details (925, 927, 928), "rpage%d" for every other report.
void report_page_file_name(std::int32_t report, int page, char* out, std::size_t size);

// One page through the page renderer; a page that cannot be drawn says "Cannot Print Title Page". 1 drawn.
int print_report_page(DrawSurface* surface, WindowHandle owner, const char* page_file, int page, int page_count,
                      std::int32_t code);


// The outside report viewer on the data folder, started minimised; 0 (with the start's message) on failure.
int start_report_text_viewer();

// 1 when page `page` can be drawn from page_file: the title page always, a content page when its file opens.
int page_file_ready(int page, const char* page_file);

// At start-up: the page capacity of the default printer with its device margins. 0 when there is none; the
// capacity is then that of a Letter page (below).
int measure_default_printer();

// 1 once a printer's capacity was measured; until then the page files are cut for a Letter page.
extern std::int32_t g_printer_capacity_measured;
// The capacity of a Letter page (8.5 by 11 inches, 300 dots per inch, lines of 50 dots: the height a font that
// reports none is given) at the scenario's margins and orientation, into g_lines_per_page and
// g_lines_per_page_graphs: 42 and 28 lines upright, 25 and 10 in landscape at margins of an inch.
void assume_letter_page_capacity();

// "Cannot print page!" / "Print Error", and the busy flag cleared.
void report_print_failure(WindowHandle owner);
// The job "Printing Schedule" on the printer the print dialog chose, with its device margins and Collate
// choice taken, and the pages of 0..page_count to print in order. Null (after the failure box) when the
// printer refuses the document.
PrintJob* start_chosen_print_job(WindowHandle owner, int page_count, PrintAbortCheck check, std::vector<int>& order);
