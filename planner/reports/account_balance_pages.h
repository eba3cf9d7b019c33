// The Accounts and Account Allocations tables: every account's year-end balance, or its share of the year's
// total, one column per account.
#pragma once
#include "planner/reports/report_pages.h"

// Columns 0 to n - 1 of the balance table (n = accounts + 1 with "Total"); printed, in groups of 7 columns,
// each group from a new page. Percent mode gives each account's share. Returns the pages written, 0 on failure.
int write_account_pages(int column_count, PageTarget target);

// One file (and its continuation pages) for columns first to last, from page g_page_number; returns the page
// number reached, 0 on failure.
int write_account_page_file(int first, int last, PageTarget target);
