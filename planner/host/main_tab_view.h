// The main window's tab view put back after a report's viewer closes, and the tab of the report-columns graph
// (a part of the report commands).
#pragma once

// Shows the tab of the pane that is open (Accounts, Scenario, Results, else the Summary) and repaints the
// main window; nothing while the cash-flow report is current (its command puts its tabs back itself).
void restore_main_tab_view();

// The tabs rebuilt with one more at the end, "<title> - Selected Columns", which becomes g_report_graph_kind and
// is selected, highlighted and shown (the main window is asked with code 1070); the totals row of the
// Incoming, Outgoing, event and one-account gains/taxes reports is left out of the graph.
void add_report_columns_tab(const char* title);
