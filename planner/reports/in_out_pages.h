// The Accounts Incoming/Outgoing table: per year an "I" row of what went into each account and an "O" row of
// what came out, from the run's "infile.tmp" and "outfile.tmp".
#pragma once
#include "planner/reports/report_pages.h"

// Screen: "spage1" with every column and the total; printed: "rpage%d" in groups of 7 columns, the total on
// the last group. Returns the pages written; 1 without pages when the file names no column (or more than 51);
// 0 on failure. Any old "spage1" is removed first.
int write_accounts_in_out_report(PageTarget target);
