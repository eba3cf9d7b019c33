// What the Required Minimum Distribution Options dialog (mrw) shows and what its controls do to the scenario.
#include "planner/engine/rmd_options_edit.h"

#include "planner/engine/engine_dialogs.h"
#include "common/helpers/help_topic.h"
#include "planner/model/record_fields.h"
#include "planner/engine/rmd_table_edit.h"
#include "planner/engine/rmd_tables.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/number_input.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"

#include <cstdio>

namespace {
constexpr int METHOD_BOXES[] = {MRW_PROPORTIONAL, MRW_EQUAL, MRW_ACCESS_ORDER};
}

void init_mrw_dialog(WindowHandle dialog) {
    g_option_dialog_window = dialog;
    for (int box : METHOD_BOXES) platform_set_button_checked(dialog, box, 0);
    int method = g_accounts_tail.rmd_withdrawal_method;
    platform_set_button_checked(dialog, method == 1 ? MRW_PROPORTIONAL : method == 2 ? MRW_EQUAL : MRW_ACCESS_ORDER, 1);
    if (g_rmd_penalty_rate >= 0.0f && g_rmd_penalty_rate <= 100.0f) {
        char text[32];
        std::snprintf(text, sizeof text, "%-6.2f", g_rmd_penalty_rate);
        platform_set_control_text(dialog, MRW_PENALTY_RATE, text);
    }
}

void mrw_method_clicked(WindowHandle dialog, int control_id) {
    if (!platform_is_button_checked(dialog, control_id)) return;
    for (int box : METHOD_BOXES) {
        if (box != control_id) platform_set_button_checked(dialog, box, 0);
    }
}

void edit_rmd_table(void* instance, WindowHandle dialog, int table) {
    g_rmd_table_being_edited = table;
    g_rmd_zero_value_found = 0;
    open_dialog("mrdtable", instance, dialog);
    if (g_rmd_zero_value_found) open_dialog("mrdtable", instance, dialog);
}

int apply_mrw_ok(WindowHandle dialog) {
    int16_t method = 3;
    if (platform_is_button_checked(dialog, MRW_PROPORTIONAL)) method = 1;
    if (platform_is_button_checked(dialog, MRW_EQUAL)) method = 2;
    if (platform_is_button_checked(dialog, MRW_ACCESS_ORDER)) method = 3;
    float rate = 0.0f;
    if (!read_dialog_number_in_range(dialog, MRW_PENALTY_RATE, &rate, 1, 10, 0.0f, 100.0f, RANGE_MESSAGE_WITH_BOUNDS,
                                     "RATE ERROR"))
        return 0;
    g_accounts_tail.rmd_withdrawal_method = method;
    g_rmd_penalty_rate = rate;
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    describe_scenario_events(event_list_pane_handle(), nullptr);
    g_rmd_events_stale = 1;
    g_viewer_refresh_blocked = 0;
    g_option_dialog_open = 0;
    return 1;
}

int mrw_dialog_command(WindowHandle dialog, int control_id, int notification) {
    switch (control_id) {
        case MRW_PROPORTIONAL:
        case MRW_EQUAL:
        case MRW_ACCESS_ORDER:
            if (notification == CONTROL_CLICKED) mrw_method_clicked(dialog, control_id);
            break;
        case MRW_FIRST_TABLE_BUTTON:
        case MRW_FIRST_TABLE_BUTTON + 1:
        case MRW_FIRST_TABLE_BUTTON + 2:
        case MRW_FIRST_TABLE_BUTTON + 3:
            edit_rmd_table(program_instance(), dialog, control_id - MRW_FIRST_TABLE_BUTTON + 1);
            break;
        case DIALOG_OK:
        case DIALOG_CANCEL:   // Escape does what OK does: the dialog has no Cancel
            return apply_mrw_ok(dialog) ? DIALOG_OK : DIALOG_STAYS_OPEN;
        case MRW_HELP:
            show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, MRW_HELP_TOPIC);
            break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_mrw_record(RecordFieldSink sink) {
    list_int_field("rmd_withdrawal_method", g_accounts_tail.rmd_withdrawal_method, sink);
    list_float_field("rmd_penalty_rate", g_rmd_penalty_rate, sink);
}

const DialogSteps MRW_DIALOG_STEPS = {init_mrw_dialog, mrw_dialog_command, list_mrw_record};
