// The Incoming Events and Outgoing Events tables: per year the amount of every named income or expense line
// the run logged, one column per name.
#pragma once
#include "planner/reports/report_pages.h"

#include <string>
#include <vector>

struct EventColumn {
    std::string text;
    int code;
    int key;
};

// Kind 0 incoming, 1 outgoing. Screen: "spage1" with every column; printed: groups of 7 columns, each from a
// new page. Returns the pages written, 0 on failure.
int write_events_report(int kind, PageTarget target);

// One page file (and its continuation pages) for columns first to end (exclusive), from page g_page_number.
int write_events_page_file(int first, int end, const std::vector<EventColumn>& columns, PageTarget target);
