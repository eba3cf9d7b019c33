// The Accounts Incoming/Outgoing table: per year an "I" row of what went into each account and an "O" row of
// what came out, from the run's "infile.tmp" and "outfile.tmp".
#pragma once
#include "planner/reports/report_pages.h"

// Screen: "spage1" with every column and the total; printed: "rpage%d" in groups of 7 columns, the total on
// the last group. Returns the pages written; 1 without pages when the file names no column (or more than 51);
// 0 on failure. Any old "spage1" is removed first. While g_in_out_by_groups is set the columns are the named
// groups (nothing without a group name longer than 3 characters).
int write_accounts_in_out_report(PageTarget target);

// Writes the run file `source` (0 "infile.tmp" with its head of names, 1 "outfile.tmp") as group lines into the
// data-folder file `target`: the head of group names, then age, group name and amount per line of a known
// account. 0 when a file cannot be opened or (incoming) no group has a name.
int convert_in_out_to_groups(const char* source, const char* target, int which);

// The selected year's breakdown of the shown accounts report row `label` (an age or year with "-I" or "-O"):
// "rpage1" by account type and "rpage2" by group, each with sub-totals and the total. 2 when both were
// written, 0 after the box.
int write_selected_year_breakdown(const char* label);
