// The plot file of a run (plotinf01.tmp in the data folder), which the graph viewer reads: its handle, and the
// lines the set-up, the driver and the year end hand to its writer.
#pragma once
#include "planner/engine/run_file.h"
#include "planner/model/startup_state.h"  // g_plot_file_name
#include "platform/window_handle.h"

#include <cstdint>

constexpr int PLOT_YEAR_VALUE_COUNT = 13;             // the year values write_year_results appends to a year line

extern RunFile* g_plot_file;   // open from the run set-up to the end of the run; built in memory, written once

// The three header lines of the scenario's graphs and plot file: the first page-header title in use or the
// scenario file's label, "Date: " or the second title, "Time: " or the third. Set at the start of every run.
constexpr int GRAPH_HEADER_LINE_SIZE = 264;
extern char g_graph_header_lines[3][GRAPH_HEADER_LINE_SIZE];
void set_graph_header_lines();

// Starts the plot file's text once the file is known to open for writing; 0 after "Cannot open plot file %s for
// writing." (captioned "FILE ERROR").
int open_plot_file(WindowHandle window);
// Writes the plot file out once and closes it: 1, or 0 after "Cannot write <path>". With report 0 (a run that
// stopped early) it is written as it stands, without a message. Nothing happens while it is not open.
int close_plot_file(WindowHandle window, int report);

// 1 when the plot selection (g_plot_account_selection) lists the account in row: a negative selection lists
// every account, 0..9 the accounts of that type, 10..19 those of group selection - 10.
int plot_lists_account(int row);
// The number of accounts a selection of 0..19 lists; 0 for a negative selection.
int32_t count_plot_listed_accounts();
// 1 when the plot file takes the lines of age `age`: every age without a plot age range, else only the ages from
// g_plot_age_from to g_plot_age_to (the test write_year_results makes too).
int plot_takes_age(float age);

// The writer's lines. Each is written only while the plot file is open and g_quiet is 0; amounts are nominal,
// or deflated to start-age money (deflate_to_todays_dollars with the year's fraction) in today's-money mode.
// Header: graph kind and label, the value note, title, date and time lines.
void write_plot_file_header();
// The year count (which may widen a short plot age range first) and the number of listed accounts: every
// account for a negative selection, else listed_accounts.
void write_plot_file_counts(int32_t listed_accounts);
void write_plot_account_name(int row);                // one listed account's name
// One listed account's balance at the start of the year; only for ages the plot file takes.
void write_plot_account_balance(int row, float fraction);
// The year line's first seven values (age, the savings totals, the Asset-account sum, equity, net worth), for
// ages the plot file takes; end_block 1 for the end-age block, whose equity and net worth include the second
// equity amount. The line stays open for the year values.
void write_plot_year_line(float fraction, float asset_account_sum, int end_block);
// Ends the open year line with the year's values (count of them, PLOT_YEAR_VALUE_COUNT from the year end); a
// year whose line was not written gets none.
void append_plot_year_values(const float* values, int count, float fraction);
// The tail after the end-age block: group names, the group of each listed account, the purchasing power of each
// year the file holds, the 16 colours and "Done".
void write_plot_file_tail();
// The year's thirteen flow values, the flow fields of the year's record, the category rows of bigfile.tmp.
void write_year_results(float fraction, int32_t unused);
