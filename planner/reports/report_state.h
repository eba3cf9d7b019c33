// What the Results pane, the Reports viewer, the drill-down, printing and the results export keep, which the
// projection run and the windows read and set.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr int DRILL_COLUMN_KEY_COUNT = 105;

// Drill-down state, set by the Results pane and the Reports viewer before a collecting run.
extern int32_t g_drill_active;
extern int32_t g_drill_kind;
extern int32_t g_drill_column;
extern int32_t g_drill_column_keys[DRILL_COLUMN_KEY_COUNT];   // per column, 1-based: group or asset class
extern int32_t g_drill_account_id;

// The Results pane's choice of where its list stands after a run: 0 the last line, 1 the first, 2 the first
// line of whole age g_goto_age.
extern int32_t g_results_view_mode;
extern int32_t g_goto_age;

// The Reports viewer: open flag, refresh result and the main window's block of the refresh.
extern int32_t g_report_viewer_open;
extern int32_t g_viewer_refreshed;
extern int32_t g_viewer_refresh_blocked;

// The results export: tab- or comma-separated rows while g_export_file is open.
extern int32_t g_export_tab;
extern int32_t g_export_csv;
extern std::FILE* g_export_file;

// 1 while a print command runs: the withdrawal detail lines then go to the print file.
extern int32_t g_print_run;
