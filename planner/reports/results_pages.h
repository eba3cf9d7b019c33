// The run's result tables as reports: the detailed table's totals row and the printer pages of the detailed
// table and of the three summaries.
#pragma once

// Rewrites "rspage3" with the column sums as its totals row (blank markers past the 27th column). 1 done;
// 0 after the box when the table cannot be read or written.
int append_detailed_results_totals();

// The detailed table's printer pages "rpage%d", its data columns in groups of 8, each group from a new page;
// returns the pages written, 0 after the box.
int write_detailed_results_pages();

// Kind 1 "rspage1", 2 "rspage2", 3 "rspage4" copied onto printer pages below their header and a dash line;
// returns the pages written, 0 when the table cannot be read.
int write_results_summary_pages(int kind);
