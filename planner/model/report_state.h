// What the Results pane, the Reports viewer, the drill-down, printing and the results export keep, which the
// projection run and the windows read and set.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr int ALLOCATION_COLUMN_INDEX_COUNT = 105;

// 1 once the Results pane was built for the current results (the main window keeps that pane); cleared when the
// results must be computed anew.
extern int32_t g_results_built;
// Set by the Results pane while its Initial Values command runs: the main window then keeps that pane when it shows
// the Results tab again, and the pane refills its own list once the dialog is done.
extern int32_t g_results_pane_built;

// Drill-down state, set by the Results pane and the Reports viewer before a collecting run.
extern int32_t g_drill_active;
extern int32_t g_drill_category;   // the kind of figure drilled: 7 net worth class ... 16 one account's transfers out
extern int32_t g_drill_column;
extern int32_t g_drill_year;       // a calendar year (years shown, drilled from a report) or a whole age
extern float g_drill_total;        // running total of the one-account and account-column amounts
extern char g_drill_caption[80];
extern int32_t g_drill_from_results;          // 1 while a drill-down started from the Results pane runs
extern int32_t g_drill_restore_results_top;   // 1: the Results list goes back to g_drill_results_top
extern int32_t g_drill_results_top;
extern int32_t g_allocation_column_index[ALLOCATION_COLUMN_INDEX_COUNT];   // per column, 1-based: group or asset class
extern int32_t g_drill_account_id;

// The Results pane's choice of where its list stands after a run: 0 the last line, 1 the first, 2 the first
// line of whole age g_go_to_age.
extern int32_t g_results_view_mode;
extern int32_t g_go_to_age;
// The text last read from the Results pane's Go To field (at most 4 characters).
extern char g_go_to_text[5];

// The Reports viewer: open flag, refresh result and the main window's block of the refresh.
extern int32_t g_report_viewer_open;
extern int32_t g_viewer_refreshed;
extern int32_t g_viewer_refresh_blocked;
// Printer pages of the report written last, and 1 while the report was asked for from the Reports menu (0 from
// the Accounts pane's one-account reports).
extern int32_t g_report_page_count;        // pages written by the last generator; the last page printed
extern int32_t g_report_from_menu;

// The results export: tab- or comma-separated rows while g_export_file is open.
extern int32_t g_export_tab;
extern int32_t g_export_csv;
extern std::FILE* g_export_file;

// 1 while a print command runs: the withdrawal detail lines then go to the print file.
extern int32_t g_print_run;

// Printed pages: what the renderer leaves for the table graphs, and the report options of the page.
extern int32_t g_page_char_width;      // a 150th of the printable width
extern int32_t g_page_line_height;     // the body font's line height
extern int32_t g_label_column_width;   // the boxed first column
extern int32_t g_rule_passed;          // 1 after the page's dash line
extern int32_t g_page_line_number;     // lines read from the page file so far
extern int32_t g_preview_open;         // 1 while the print preview shows pages
extern int32_t g_report_graphs_allowed;
extern int32_t g_allocation_column_count;  // value columns of the allocation pages
extern int32_t g_in_out_by_groups;         // 1: the incoming/outgoing pages are by groups
extern int32_t g_itemized_list_kind;       // 1: the itemized list is a budget
extern int32_t g_breakdown_year;           // the year or age of the selected-year breakdown
extern char g_print_subject[80];           // the subject of budget, schedule and one-account pages
inline char (&g_schedule_title)[80] = g_print_subject;   // the mortgage schedule's subject: the mortgage's name
extern int32_t g_printing_budget;          // 1: "pbudout.tmp" holds a budget, 0 an itemized list
extern char g_report_account_name[30];     // the account of the one-account report shown
