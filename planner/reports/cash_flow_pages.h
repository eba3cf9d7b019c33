// The Cash Flow statement: the years as columns, income, transfers and expense items by category, the yearly
// gain or loss and its running sum, from the run's "bigfile.tmp".
#pragma once
#include "planner/reports/report_pages.h"

// Writes "tmpfile.tmp" (the run's lines sorted within each age by code, then key) and "chort.tmp". 1 when
// written; 0 after the box when a file cannot be opened.
int write_cash_flow_report();

// The printer pages of "chort.tmp": groups of 5 year columns, each from a new "rpage%d"; returns the last
// page number, 0 when "chort.tmp" cannot be read (with the box).
int write_cash_flow_print_pages();
