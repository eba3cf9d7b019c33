// The yearly report of every itemized-list event: "allbud.tmp" in the data folder, one row per item and the
// lists' income and expense totals by age, then the grand totals.
#pragma once

// Sorts each list by `column` (0..11) in `direction` (0 ascending, 1 descending), builds its yearly pages and
// gathers them into the report. Returns 1 when written; 0 after a message box, or for a column or direction
// outside those ranges (nothing written then).
int write_all_itemized_lists_report(int column, int direction);
