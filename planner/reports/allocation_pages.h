// The allocation tables: per year the money in each asset class or account group (or its share of the
// year's total), and every account's asset-class percentages.
#pragma once
#include "planner/reports/report_pages.h"

// Kind 0 asset classes, 1 groups: "spage1" with every used column and the printer pages (one group of
// columns, or the first 5 and the rest). Records the used columns in g_allocation_column_index (entry k + 1
// for column k) and g_allocation_column_count. Returns the printer pages written, 0 on failure.
int write_allocation_report(int kind);

// The asset allocation by account: "spage1" and "rpage1" (and "rpage2" with the accounts past a page);
// returns the printer pages, 0 on failure.
int write_allocation_pages();
