// What the Results pane, the Reports viewer, the drill-down, printing and the results export keep.
#include "planner/model/report_state.h"

int32_t g_results_built = 0;
int32_t g_results_pane_built = 0;
int32_t g_drill_active = 0;
int32_t g_drill_category = 0;
int32_t g_drill_column = 0;
int32_t g_drill_year = 0;
float g_drill_total = 0.0f;
char g_drill_caption[80] = {};
int32_t g_drill_from_results = 0;
int32_t g_drill_restore_results_top = 0;
int32_t g_drill_results_top = 0;
int32_t g_allocation_column_index[ALLOCATION_COLUMN_INDEX_COUNT] = {};
int32_t g_drill_account_id = -1;

int32_t g_results_view_mode = 0;
int32_t g_go_to_age = 0;
char g_go_to_text[5] = "";

int32_t g_report_viewer_open = 0;
int32_t g_report_page_count = 0;
int32_t g_report_from_menu = 0;
int32_t g_viewer_refreshed = 0;
int32_t g_viewer_refresh_blocked = 0;

int32_t g_export_tab = 0;
int32_t g_export_csv = 0;
std::FILE* g_export_file = nullptr;

int32_t g_print_run = 0;

int32_t g_page_char_width = 0;
int32_t g_page_line_height = 0;
int32_t g_label_column_width = 0;
int32_t g_rule_passed = 0;
int32_t g_page_line_number = 0;
int32_t g_preview_open = 0;
int32_t g_report_graphs_allowed = 0;
int32_t g_allocation_column_count = 0;
int32_t g_in_out_by_groups = 0;
int32_t g_itemized_list_kind = 0;
int32_t g_breakdown_year = 0;
char g_print_subject[80] = {};
int32_t g_printing_budget = 0;
char g_report_account_name[30] = {};
