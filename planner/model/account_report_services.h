// What the Accounts pane asks of the reports for the one-account reports of its selected account: the page
// writer and the viewer (the printing of page files is a print service). Declared on their own so the pane's library reaches them
// without the reports' other headers.
#pragma once
#include "planner/model/print_services.h"
#include "platform/window_handle.h"

#include <cstdint>

// Writes the one-account report of g_drill_account_id from the mode-2 run just made (kind 1
// "Incoming/Outgoing - NAME", kind 2 "Gains/Taxes - NAME"); the number of printer pages, 0 after its message.
int write_account_report(const char* account_name, int kind);
// Runs the Reports viewer modally for g_current_report_id.
std::intptr_t show_report_viewer(void* instance, WindowHandle owner);
