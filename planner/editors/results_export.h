// The results export: the file the run writes one row a year into (tab- or comma-delimited), its header, and
// putting it in place without ever leaving a half-written file behind.
#pragma once
#include <string>

// The header line in the order the run writes the balances: "Age", every account name, "Equity", "Total"; in the
// comma form a name holding a comma or a quote is quoted (its quotes doubled).
std::string export_header_text(int comma_delimited);

// Prepares an export to path: an existing file is replaced only when the user answers Yes to "<path> exists -
// Overwrite anyway?"; a file that cannot be written shows "Cannot open export file". Returns 1 with g_export_file
// open (on a scratch file of the data folder), 0 otherwise.
int open_export_file(const char* path);
// After the run: the scratch file's rows put in place of path in one step. Returns 1 when path holds them.
int finish_export_file(const char* path);
