// The print preview's and print dialog's portable steps.
#include "planner/reports/print_preview_steps.h"

#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_state.h"
#include "planner/model/command_line_switches.h"
#include "common/helpers/help_topic.h"
#include "planner/model/scenario_tables.h"

#include <string>

namespace {

PreviewView g_view = {};

void init_preview(WindowHandle) {
    g_view = open_preview_view(g_report_page_count, g_scenario_options.start_at_page_one == 1, g_preview_fit,
                               !g_rpreview);
    g_preview_open = 1;
}

int preview_command(WindowHandle dialog, int control_id, int) {
    switch (control_id) {
    case DIALOG_OK:
    case DIALOG_CANCEL:
        g_preview_page = g_view.page;
        g_preview_open = 0;
        return DIALOG_OK;
    case 112: preview_step(g_view, -1); break;
    case 113: preview_step(g_view, 1); break;
    case 104:
        preview_set_fit(g_view, !g_view.fit);
        g_preview_fit = g_view.fit;
        break;
    case 105: preview_zoom_in(g_view); break;
    case 107: preview_zoom_out(g_view); break;
    case 106: show_help_topic(dialog, "finance.chm", 15u, PREVIEW_HELP_TOPIC); break;
    default: break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_preview(RecordFieldSink sink) {
    sink("page", std::to_string(g_view.page).c_str());
    sink("last_page", std::to_string(g_view.last_page).c_str());
    sink("fit", std::to_string(g_view.fit).c_str());
    sink("zoom", std::to_string(g_view.zoom).c_str());
}

void init_print_dialog_steps(WindowHandle) {}

int print_dialog_command(WindowHandle dialog, int control_id, int) {
    if (control_id == PRINT_PREVIEW_BUTTON) {
        print_dialog_preview(dialog);
        return DIALOG_STAYS_OPEN;
    }
    if (control_id == DIALOG_CANCEL) {
        print_dialog_cancelled();
        return DIALOG_CANCEL;
    }
    return control_id == DIALOG_OK ? DIALOG_OK : DIALOG_STAYS_OPEN;
}

void list_print_dialog(RecordFieldSink sink) {
    sink("pages", std::to_string(g_report_page_count).c_str());
    sink("start_at_page_one", std::to_string(g_scenario_options.start_at_page_one).c_str());
    sink("collate", std::to_string(g_print_collate).c_str());
    sink("graph_job", std::to_string(g_graph_print_job).c_str());
}

}  // namespace

PreviewView& preview_view() { return g_view; }

const DialogSteps PRINT_PREVIEW_STEPS = {init_preview, preview_command, list_preview};
const DialogSteps PRINT_DIALOG_STEPS = {init_print_dialog_steps, print_dialog_command, list_print_dialog};

void register_print_dialog_steps() {
    register_dialog_steps("printpreview", &PRINT_PREVIEW_STEPS);
    register_dialog_steps("MYPRINT", &PRINT_DIALOG_STEPS);
    register_dialog_steps("MYPRINT1", &PRINT_DIALOG_STEPS);
}
