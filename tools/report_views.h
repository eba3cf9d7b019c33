// What scenario_run writes for the Reports viewer's reports and for a drill-down, as text lines.
#pragma once
#include <string>
#include <vector>

// 1 for the reports whose viewer list the tool can write.
bool is_viewer_report_command(long id);

// The viewer's title, its column titles and one line per list row (cells tab-joined) of report `id` after
// its generator and the viewer's open step; with print_pages also the Print step's printer pages; then the
// export. Empty when the page file cannot be read.
std::vector<std::string> viewer_report_lines(long id, bool print_pages);

// Parses "CATEGORY,COLUMN,YEAR"; false when it is not three whole numbers.
bool parse_drill_cell(const char* text, long* category, long* column, long* year);

// Reruns the projection collecting the drill-down lines of the cell and returns them after heading removal.
std::vector<std::string> drill_down_lines(long category, long column, long year, bool from_results, bool percent);

// Parses "L" or "L,LG" (each 2 to 3000) into the printer's lines per page and lines beside the table graphs.
bool parse_lines_per_page(const char* text);

// The account of the one-account reports 925 and 928.
void set_report_account(const char* name);

// Runs the printed-table writer of `kind` (budget, itemized, schedule, refinance) on its exchange file in the
// data folder; the pages written, or -1 for an unknown kind.
int write_table_pages(const char* kind);
