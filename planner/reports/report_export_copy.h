// The export copy "spage2" of the report just shown, and the report's title.
#pragma once
#include <cstdint>

// Sets the report title of g_current_report_id and copies its page file into "spage2" of the data folder
// without dash lines, short lines and the totals row, ending "Dooooone". 0 (with a box naming the file) when
// a file cannot be opened; "spage2" then keeps what it held.
int prepare_report_page_file();

// Whether a page-file line goes into the export copy: 1 written, 0 dropped, -1 ends the copy (not written).
int export_copy_line_kind(const char* line);
