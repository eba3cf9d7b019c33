// The print services the editors and calculators call: a report's page files through the print dialog, and the
// printed tables made from an exchange file just written. Declared on their own, without the reports' other
// headers, so the editors' and calculators' libraries reach them.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Prints pages 0..page_count of the current report (g_current_report_id) with the layout code, after the
// print dialog, or hands the report to the outside viewer when the scenario asks for it. 1 when the document
// was printed; 0 when cancelled, or when a page or the document failed (then "Cannot print page!").
int print_report_pages(WindowHandle owner, int page_count, std::int32_t code);

// "pbudout.tmp" (a budget while g_printing_budget is set, else an itemized list) as yearly amounts per item
// and the totals, 8 columns a page group. Returns the pages (and prints them with code 11); 1 without pages
// for 0 or more than 30 items; 0 after the box.
int print_budget_pages();
// The same pages without printing them: their count (0 without pages), -1 after the box.
int write_budget_pages();

// "psched.tmp" in two column groups (0-6, 7-9); prints with code 12. Returns the pages, 0 after the box.
int print_loan_schedule_pages();

// "refprt.tmp", its rows marked "O" (existing) and "R" (refinanced); prints with code 14.
int print_refinance_pages();

// "ptmpsch.dat" (written by a print run of the scenario text) cut into pages and printed with code 0 after the
// print dialog; "Cannot print file!" under `caption` when it gives no page. Returns the pages.
int print_schedule_file(WindowHandle owner, const char* caption);
