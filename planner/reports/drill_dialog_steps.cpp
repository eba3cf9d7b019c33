// The drill-down dialog's portable steps: the collecting rerun, heading removal, printing.
#include "planner/reports/drill_dialog_steps.h"
#include "planner/reports/report_viewer_steps.h"

#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/reports/drill_lines.h"
#include "planner/reports/drill_print.h"
#include "planner/model/report_state.h"
#include "planner/model/shell_hooks.h"

#include <cstdio>
#include <string>

namespace {

void init_drill_dialog(WindowHandle) {
    clear_drill_lines();
    g_drill_active = 1;
    g_recalc_needed = 1;
    run_scenario(main_window_handle(), 0);
    remove_empty_drill_headings();
    g_drill_active = 0;
}

int drill_dialog_command(WindowHandle, int control_id, int) {
    if (control_id == DIALOG_OK || control_id == DIALOG_CANCEL) return DIALOG_OK;
    if (control_id == DRILL_PRINT_BUTTON) {
        char name[80];
        std::snprintf(name, sizeof name, "%s", g_drill_caption);
        print_list_box(g_drill_lines, g_drill_line_count, name);
    }
    return DIALOG_STAYS_OPEN;
}

void list_drill_lines(RecordFieldSink sink) {
    for (int i = 0; i < g_drill_line_count; ++i) sink(("line" + std::to_string(i + 1)).c_str(), g_drill_lines[i]);
}

}  // namespace

const DialogSteps DRILL_DIALOG_STEPS = {init_drill_dialog, drill_dialog_command, list_drill_lines};

void register_report_dialog_steps() {
    register_dialog_steps("drill1", &DRILL_DIALOG_STEPS);
    register_dialog_steps("reportschedule", &REPORT_VIEWER_STEPS);
    register_dialog_steps("reportschedule1", &REPORT_VIEWER_STEPS);
}

std::intptr_t show_drill1_dialog(void* instance, WindowHandle owner) {
    g_drill_active = 1;
    std::intptr_t result = open_dialog("drill1", instance, owner);
    g_drill_active = 0;
    return result;
}
