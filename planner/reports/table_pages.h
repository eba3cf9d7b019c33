// The printed tables of the budget and itemized-list editors and of the mortgage and refinance schedules:
// their exchange files turned into printer pages, then printed.
#pragma once

// "pbudout.tmp" (a budget while g_printing_budget is set, else an itemized list) as yearly amounts per item
// and the totals, 8 columns a page group. Returns the pages (and prints them with code 11); 1 without pages
// for 0 or more than 30 items; 0 after the box.
int print_budget_pages();

// "psched.tmp" in two column groups (0-6, 7-9); prints with code 12. Returns the pages, 0 after the box.
int print_loan_schedule_pages();

// "refprt.tmp", its rows marked "O" (existing) and "R" (refinanced); prints with code 14.
int print_refinance_pages();
