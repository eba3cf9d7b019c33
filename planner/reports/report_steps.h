// What each report of the Reports menu does: its modes, the generator the viewer's open step runs and the one
// its Print runs, with the print code of the pages.
#pragma once
#include <cstdint>

// 1 for a report whose pages this program writes (its command opens the viewer).
int report_has_steps(std::int32_t report);

// Percent mode and graphs allowed as the report asks; returns 1 when the report has steps.
int set_report_modes(std::int32_t report);

// The open step: writes the report's screen page file and sets the print code (the cash-flow statement also
// switches to the income/expenses wording, g_cash_flow_mode, until the report ends). Returns the pages written;
// 1 for the reports whose page file the run wrote; 0 when nothing could be written.
int run_report_open_step(std::int32_t report);

// The Print step: writes the printer pages; the pages in g_report_page_count and their layout in
// g_print_code. Returns the pages written (0 when none).
int run_report_print_step(std::int32_t report);

// 1 when the Print step's pages are printed whatever count it returned.
int report_prints_any_count(std::int32_t report);

// A report command after the run: modes and report id set, the open step run. Returns 1 when the viewer is
// to open (the asset allocation by account opens none without pages), 0 when the report has nothing to show.
int begin_report(std::int32_t report);

// After the viewer (and the export of a report it showed): the modes, the wording and the report id cleared.
void end_report(std::int32_t report);

// The Accounts tab's one-account reports (928 Incoming/Outgoing, 925 Gains/Taxes) of the named account: their
// pages written, the page count, report id and print code set for the viewer. 1 when pages were written.
int begin_account_report(const char* account_name, std::int32_t report);
