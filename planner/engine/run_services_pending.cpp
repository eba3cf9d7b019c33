// Stand-ins for what the run uses of the Results pane, the Reports viewer, the drill-down, the results export
// and the event description, until those parts of the planner exist.
#include "planner/engine/run_services.h"

int32_t g_drill_active = 0;
int32_t g_drill_kind = 0;
int32_t g_drill_column = 0;
int32_t g_drill_column_keys[DRILL_COLUMN_KEY_COUNT] = {};
int32_t g_drill_account_id = -1;
void add_drill_down_line(int32_t, int32_t, float, float, const char*, const char*, int32_t, int32_t) {}

int32_t g_results_view_mode = 0;
int32_t g_goto_age = 0;

int32_t g_report_viewer_open = 0;
int32_t g_viewer_refreshed = 0;
int32_t g_viewer_refresh_blocked = 0;
void refresh_report_viewer() {}

int32_t g_export_tab = 0;
int32_t g_export_csv = 0;
std::FILE* g_export_file = nullptr;

void describe_scenario_events(WindowHandle, std::FILE*) {}
