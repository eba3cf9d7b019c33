// The Results pane's guards and the steps behind its Initial Values and Help buttons and its clicks.
#include "planner/reports/results_pane_steps.h"

#include "planner/engine/result_lines.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/command_ids.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/report_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "planner/reports/results_lines.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/text_copy.h"
#include "platform/window_messages.h"

char g_results_click_text[30] = "";

namespace {
constexpr std::uintptr_t RESULTS_HELP_TOPIC = 515;
}  // namespace

bool results_pane_busy() { return g_print_busy != 0; }

int results_edit_initial_values() {
    g_results_pane_built = 1;
    platform_send_command(main_window_handle(), CMD_INITIAL_VALUES);
    g_results_pane_built = 0;
    if (!g_recalc_needed) return 0;
    g_recalc_needed = 0;
    return 1;
}

void save_results(WindowHandle pane) {
    g_saving_results = 1;
    run_scenario(pane, RUN_MODE_RESULT_FILE);
    g_saving_results = 0;
}

void show_results_help(WindowHandle pane) {
    show_help_topic(pane, "finance.chm", HTML_HELP_CONTEXT_COMMAND, RESULTS_HELP_TOPIC);
}

void results_line_clicked(const char* line) { copy_text(g_results_click_text, line ? line : ""); }

ResultsDoubleClick results_double_click(WindowHandle pane, int row, const char* line, int wide_field,
                                        std::int32_t* age, char* field, std::size_t size) {
    if (g_initial_dialog_open || g_about_dialog_open || g_accountinfo_dialog_open) return ResultsDoubleClick::ignored;
    if (row < 0 || row >= RESULT_LINE_TABLE_SIZE) return ResultsDoubleClick::nothing;
    if (line && age && field && double_clicked_age(line, wide_field, age, field, size)) return ResultsDoubleClick::age;
    const int32_t event = g_result_line_event[row];
    if (event < 0 || event >= EVENT_COUNT_MAX) return ResultsDoubleClick::nothing;
    return edit_scenario_event(pane, event) ? ResultsDoubleClick::event_edited : ResultsDoubleClick::nothing;
}
