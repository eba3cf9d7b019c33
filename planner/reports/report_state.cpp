// What the Results pane, the Reports viewer, the drill-down, printing and the results export keep.
#include "planner/reports/report_state.h"

int32_t g_drill_active = 0;
int32_t g_drill_kind = 0;
int32_t g_drill_column = 0;
int32_t g_drill_column_keys[DRILL_COLUMN_KEY_COUNT] = {};
int32_t g_drill_account_id = -1;

int32_t g_results_view_mode = 0;
int32_t g_goto_age = 0;

int32_t g_report_viewer_open = 0;
int32_t g_viewer_refreshed = 0;
int32_t g_viewer_refresh_blocked = 0;

int32_t g_export_tab = 0;
int32_t g_export_csv = 0;
std::FILE* g_export_file = nullptr;

int32_t g_print_run = 0;
