// The export copy of the report on screen ("spage2" with its title) and the files it is kept as in the
// folder base's "reports" folder.
#pragma once
#include <cstdint>

// 1 while the outside viewer should show the first cells as text labels (set by the cash flow and the
// accounts list, never cleared).
extern std::int32_t g_export_text_labels;

// Sets the report title of g_current_report_id and writes "spage2" from the report's page file: without dash
// lines, short lines or the totals row, ending "Dooooone". 0 (after a box) when a file cannot be opened.
std::int32_t prepare_report_page_file();

// The report's export file in the "reports" folder ("netw.txt", ...), null when the report has none.
const char* report_export_file(std::int32_t report);

// Writes the data-folder file `page` as `target` of the folder base's "reports" folder without ever leaving a half-written
// file; unless report copies are off. 1 when written; 0 after a box that names the file (the old file stays).
int export_report_page(const char* page, const char* target);

// After the viewer closed: "spage2" for the report, kept as its export file and as "current.txt" in the "reports" folder.
// Returns 1 when both were written (or copies are off).
int export_shown_report(std::int32_t report);
