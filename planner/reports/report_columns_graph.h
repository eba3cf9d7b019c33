// The graph of chosen columns of the report the Reports viewer shows: the user picks columns by their headings
// (a click picks one, Ctrl+click adds or takes away one), Graph puts them into the run's balance table as the
// series of the report-columns graph and opens its tab; the run's own figures come back when the graph goes.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// The most columns graphed at once: one colour of the graph colours each.
constexpr int REPORT_GRAPH_COLUMN_LIMIT = 12;

// 1 when the report's rows are years or ages, so that its columns can be graphed (not the cash flow, the
// allocation by account and the incoming/outgoing reports of accounts and groups, whose rows are items).
int report_columns_graphable(std::int32_t report);

// A click on the heading of list column `column` (1 and on; the label column is no series): without `add` the
// column alone is chosen, with it (Ctrl held) the column is added or taken away. Returns 1 when the choice
// changed; a column past the limit is refused with a message.
int choose_viewer_column(int column, int add);
int viewer_column_chosen(int column);
int viewer_chosen_column_count();
void clear_viewer_column_choice();

// Graph: the chosen columns of the viewer's list as the report-columns graph, its tab titled `title` +
// " - Selected Columns" and shown. With no column chosen it says how to choose. 1 when the graph was opened.
int graph_chosen_columns(WindowHandle owner, const char* title);

// 1 while the report-columns graph is set up.
int report_columns_graph_shown();

// The run's balances and column names back in their table (unless a run has written them anew since the graph
// took it), for a report generator that reads them; the graph stays set up. Returns 1 when a graph was shown.
int give_back_run_columns();
// The graph's columns into the table again from the viewer's list as it is now (after a reload or a print).
void take_report_columns_again();

// The viewer closes: the run's figures back, the graph's counts cleared and its tab gone from the strip.
void close_report_columns_graph();
