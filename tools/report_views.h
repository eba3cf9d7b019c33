// What scenario_run writes for the Reports viewer's reports and for a drill-down, as text lines.
#pragma once
#include <string>
#include <vector>

// 1 for the reports whose viewer list the tool can write (the result summaries).
bool is_viewer_report_command(long id);

// The viewer's title, its column titles and one line per list row (cells tab-joined) of report `id`, read
// from the page file the run left; empty when the page file cannot be read.
std::vector<std::string> viewer_report_lines(long id);

// Parses "CATEGORY,COLUMN,YEAR"; false when it is not three whole numbers.
bool parse_drill_cell(const char* text, long* category, long* column, long* year);

// Reruns the projection collecting the drill-down lines of the cell and returns them after heading removal.
std::vector<std::string> drill_down_lines(long category, long column, long year, bool from_results, bool percent);
