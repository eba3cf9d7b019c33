// What the run uses of the planner's other parts that are still to come: stand-ins until they land.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>
#include <cstdio>

constexpr int DRILL_COLUMN_KEY_COUNT = 105;

// Drill-down state, set by the Results pane and the Reports viewer before a collecting run.
extern int32_t g_drill_active;
extern int32_t g_drill_kind;
extern int32_t g_drill_column;
extern int32_t g_drill_column_keys[DRILL_COLUMN_KEY_COUNT];   // per column, 1-based: group or asset class
extern int32_t g_drill_account_id;
// Offers one drill-down line; kept only while a drill-down collects the drilled cell.
void add_drill_down_line(int32_t column_kind, int32_t column, float amount, float age, const char* text,
                         const char* label, int32_t absolute, int32_t line_type);

// The Results pane's choice of where its list stands after a run: 0 the last line, 1 the first, 2 the first
// line of whole age g_goto_age.
extern int32_t g_results_view_mode;
extern int32_t g_goto_age;

// The Reports viewer: open flag, refresh result and the main window's block of the refresh.
extern int32_t g_report_viewer_open;
extern int32_t g_viewer_refreshed;
extern int32_t g_viewer_refresh_blocked;
// Has the open viewer rebuild its report, brings it to the top and re-selects the main tab of the open pane.
void refresh_report_viewer();

// The results export: tab- or comma-separated rows while g_export_file is open.
extern int32_t g_export_tab;
extern int32_t g_export_csv;
extern std::FILE* g_export_file;

// The text description of the scenario's events, to the Scenario pane's list (no file) or into file.
void describe_scenario_events(WindowHandle window, std::FILE* file);
