// What the Asset Allocation Withdrawal Options dialog (aa) shows and what its controls do.
#include "planner/engine/aa_edit.h"

#include "planner/engine/asset_allocation.h"
#include "planner/engine/engine_dialogs.h"
#include "planner/engine/run_ages.h"
#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "common/helpers/help_topic.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/number_input.h"
#include "planner/model/command_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/window_messages.h"

#include <cstdio>

namespace {

constexpr int AGE_MESSAGE = 7;   // "An age must be between 1.0 and 120.0."
constexpr float LARGEST_MINIMUM = 100000000.0f;

// The slot of the marker event while the dialog is open (the slot at g_event_count when it opened).
int g_marker_slot = 0;

int marker_slot() {
    return g_event_count < 0 ? 0 : (g_event_count < EVENT_SLOT_COUNT ? g_event_count : EVENT_SLOT_COUNT - 1);
}
EventRecord& marker_event() { return g_events[marker_slot()]; }

}  // namespace

void init_aa_dialog(WindowHandle dialog) {
    g_option_dialog_window = dialog;
    g_marker_slot = marker_slot();
    platform_set_button_checked(dialog, AA_PROPORTIONAL, 0);
    platform_set_button_checked(dialog, AA_EQUAL, 0);
    if (g_accounts_tail.aa_withdrawal_method == 1) platform_set_button_checked(dialog, AA_PROPORTIONAL, 1);
    if (g_accounts_tail.aa_withdrawal_method == 2) platform_set_button_checked(dialog, AA_EQUAL, 1);
    char text[64];
    std::snprintf(text, sizeof text, "%-3.1f", static_cast<double>(g_accounts_tail.aa_start_age));
    platform_set_control_text(dialog, AA_START_AGE, text);
    std::snprintf(text, sizeof text, "%-12.2f", static_cast<double>(g_accounts_tail.aa_min_withdrawal));
    platform_set_control_text(dialog, AA_MINIMUM, text);
}

void aa_method_clicked(WindowHandle dialog, int control_id) {
    int16_t method = control_id == AA_PROPORTIONAL ? 1 : control_id == AA_EQUAL ? 2 : 0;
    if (method == 0) return;
    int other = method == 1 ? AA_EQUAL : AA_PROPORTIONAL;
    if (g_accounts_tail.aa_withdrawal_method == method) {
        g_accounts_tail.aa_withdrawal_method = 0;
        platform_set_button_checked(dialog, control_id, 0);
    } else {
        g_accounts_tail.aa_withdrawal_method = method;
        platform_set_button_checked(dialog, control_id, 1);
        platform_set_button_checked(dialog, other, 0);
    }
}

int apply_aa_ok(WindowHandle dialog) {
    EventRecord& e = marker_event();
    float typed_age = 0.0f;   // read here first: the event's fields are packed, not aligned for a float pointer
    if (!read_dialog_number_in_range(dialog, AA_START_AGE, &typed_age, 1, 10, 1.0f, 120.0f, AGE_MESSAGE,
                                     "START AGE ERROR"))
        return 0;
    e.start_age = typed_age;
    int16_t method = 0;
    if (platform_is_button_checked(dialog, AA_PROPORTIONAL)) method = 1;
    if (platform_is_button_checked(dialog, AA_EQUAL)) method = 2;
    g_accounts_tail.aa_withdrawal_method = method;

    char text[13];
    float start = 0.0f, minimum = 0.0f;
    platform_read_control_text(dialog, AA_START_AGE, text, sizeof text);
    if (!parse_number_in_range(text, &start, 1, 0.0f, 120.0f, 0, "AGE ERROR")) return 0;
    g_accounts_tail.aa_start_age = static_cast<float>(whole_age(start));
    platform_read_control_text(dialog, AA_MINIMUM, text, sizeof text);
    if (!parse_number_in_range(text, &minimum, 1, -LARGEST_MINIMUM, LARGEST_MINIMUM, 0, "AMOUNT ERROR")) return 0;
    e.amount = minimum;
    g_accounts_tail.aa_min_withdrawal = minimum;

    // The marker is written even with no method ticked; the main window then removes it.
    copy_text(e.name, ASSET_ALLOCATION_EVENT_NAME);
    e.start_age = g_accounts_tail.aa_start_age;
    e.end_age = 120.0f;
    e.kind = EVENT_ASSET_ALLOCATION;
    g_option_dialog_open = 0;
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    if (g_edit_from_event_list == 0) ++g_event_count;
    g_viewer_refresh_blocked = 0;
    return 1;
}

void cancel_aa_dialog() {
    g_dialog_cancelled = 1;
    g_option_dialog_open = 0;
}

int aa_dialog_command(WindowHandle dialog, int control_id, int notification) {
    switch (control_id) {
        case AA_PROPORTIONAL:
        case AA_EQUAL:
            if (notification == CONTROL_CLICKED) aa_method_clicked(dialog, control_id);
            break;
        case DIALOG_OK:
            if (!apply_aa_ok(dialog)) break;
            platform_repaint_window_frame(main_window_handle());
            return DIALOG_OK;
        case DIALOG_CANCEL:
            cancel_aa_dialog();
            return DIALOG_CANCEL;
        case AA_HELP:
            show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, AA_HELP_TOPIC);
            break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_aa_record(RecordFieldSink sink) {
    list_int_field("aa_withdrawal_method", g_accounts_tail.aa_withdrawal_method, sink);
    list_float_field("aa_start_age", g_accounts_tail.aa_start_age, sink);
    list_float_field("aa_min_withdrawal", g_accounts_tail.aa_min_withdrawal, sink);
    int slot = g_marker_slot;
    for (int i = 0; i < g_event_count && i < EVENT_SLOT_COUNT; ++i) {
        if (g_events[i].kind == EVENT_ASSET_ALLOCATION) slot = i;
    }
    list_int_field("slot", slot, sink);
    list_event_fields(g_events[slot], sink);
}

const DialogSteps AA_DIALOG_STEPS = {init_aa_dialog, aa_dialog_command, list_aa_record};
