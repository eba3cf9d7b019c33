// The Net Worth, Incoming, Outgoing and Incoming / Outgoing tables of the run's year summaries.
#pragma once
#include "planner/reports/report_pages.h"

// Kind 1 Net Worth, 2 Incoming, 3 Outgoing, 4 Incoming / Outgoing. Writes "spage1" (screen) or "rpage1"
// (printer), continuation pages "rpage%d". Returns the pages written; 0 when nothing could be written or the
// run has fewer than two year rows.
int write_summary_pages(int kind, PageTarget target);
