// The graph state a tab switch sets and the graph pane and graph code read.
#pragma once
#include "planner/model/graph_state.h"

#include <cstdint>

constexpr int GRAPH_TITLE_SIZE = 64;

// Set by the tab switch for the graph pane and the graph code.
extern char g_pane_graph_title[GRAPH_TITLE_SIZE];  // drawn as the graph's title
extern int32_t g_graph_print_kind;      // the kind a print of the current graph uses
extern int32_t g_pie_source_kind;       // the kind a year pie takes its values from (the tab's kind)
extern int32_t g_graph_first_column;    // 0-based first account row of an accounts graph
extern int32_t g_graph_end_column;      // the row after its last
extern int32_t g_series_count;          // accounts in the graph, at most 10
extern int32_t g_graph_tab;             // the graph tab shown, 0 on the other tabs
extern int32_t g_panel_selector;        // 0 a single graph; on the Summary tab 1..4, the panel being drawn
extern int32_t g_zoomed_panel;          // the summary panel the zoom band was drawn in, 0 none
extern int32_t g_zoom_paint_panel;      // the summary panel the next paint shows with its own age range, 0 none
extern int32_t g_extra_graph_tab;       // the tab index the graph code keeps while a run is blocked
extern int32_t g_first_year_row;
extern int32_t g_active_panel;
extern int32_t g_report_columns_graph;
// The report-columns graph the Reports viewer sets up: its tab (the graph kind), the columns drawn as series,
// the columns named (a year pie takes that many slices) and 1 when the report's last row is a totals row.
extern int32_t g_report_graph_kind;
extern int32_t g_report_graph_series_count;
extern int32_t g_report_graph_name_count;
extern int32_t g_report_graph_trailing_rows;
// The years of a narrowed range; the rows of the report while its columns are graphed.
extern int32_t g_range_year_count;
// For each name of the report-columns graph, 1 when the column is a series of its own, 0 when it is a member
// column listed under the summed series above it.
constexpr int REPORT_GRAPH_NAME_LIMIT = 13;
extern int32_t g_report_graph_series_flags[REPORT_GRAPH_NAME_LIMIT];
extern int32_t g_line_graph;            // 1: lines
extern int32_t g_bar_style;             // 2: 3-D bars

// The main window's names for the same values.
inline int32_t& g_graph_kind = g_pane_graph_kind;
inline char (&g_graph_title)[GRAPH_TITLE_SIZE] = g_pane_graph_title;
inline int32_t& g_graph_first_account = g_graph_first_column;
inline int32_t& g_graph_last_account = g_graph_end_column;
inline int32_t& g_graph_account_count = g_series_count;
inline int32_t& g_summary_panel = g_panel_selector;

// The age range back to the whole scenario: no zoom, from the whole start age to the whole part of
// (end age + 1), first year row 0.
void reset_graph_year_range();

// The kind, title and account range a graph tab (4 to 13) shows, as the tab switch sets them; other tabs
// change nothing. Tabs 9 to 13 show ten accounts from 10 x (tab - 9).
void set_graph_tab_state(int tab);
