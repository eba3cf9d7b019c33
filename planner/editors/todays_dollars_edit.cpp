// The Today's Dollars dialog (template maa1) of the mortgage and loan editors: the event's money-of-the-start-age
// options, for the slot at g_event_count.
#include "planner/editors/loan_event_edit.h"

#include "planner/editors/event_edit_session.h"
#include "planner/editors/loan_editor_fields.h"
#include "planner/model/command_state.h"
#include "common/helpers/currency.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/line_format.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"
#include "platform/window_messages.h"

#include <initializer_list>

namespace {

int todays_slot() { return g_event_count >= 0 && g_event_count < EVENT_SLOT_COUNT ? g_event_count : -1; }

}  // namespace

void init_todays_dollars_dialog(WindowHandle dialog) {
    g_option_dialog_open = 1;
    g_option_dialog_window = dialog;
    int slot = todays_slot();
    if (slot < 0) return;
    const EventRecord& e = g_events[slot];
    show_event_number(dialog, TODAYS_RATE, "%-12.2f", g_event_extensions[slot].todays_dollars_rate);
    show_todays_dollars_caption(dialog, TODAYS_USE, g_mortgage_dialog_open ? "mortgage" : "loan");
    platform_set_button_checked(dialog, TODAYS_USE, e.todays_dollars == 1);
    int checked = e.growth_mode == GROWTH_RATE_ONLY ? TODAYS_RATE_ONLY
                  : e.growth_mode == GROWTH_BOTH    ? TODAYS_BOTH
                                                    : TODAYS_INFLATION_ONLY;
    for (int id : {TODAYS_INFLATION_ONLY, TODAYS_RATE_ONLY, TODAYS_BOTH})
        platform_set_button_checked(dialog, id, id == checked);
}

int todays_dollars_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    int slot = todays_slot();
    switch (control_id) {
        case DIALOG_OK: {
            if (slot < 0) return DIALOG_CANCEL;
            float rate = 0.0f;
            if (!read_event_number(dialog, TODAYS_RATE, 14, -1000.0f, 1000.0f,
                                   "The rate must be between -1000.0% and 1000.0%.", "RATE ERROR", &rate))
                return DIALOG_STAYS_OPEN;
            EventRecord& e = g_events[slot];
            g_event_extensions[slot].todays_dollars_rate = rate;
            e.todays_dollars = platform_is_button_checked(dialog, TODAYS_USE) ? 1 : 0;
            e.growth_mode = platform_is_button_checked(dialog, TODAYS_INFLATION_ONLY) ? GROWTH_INFLATION_ONLY
                            : platform_is_button_checked(dialog, TODAYS_RATE_ONLY)    ? GROWTH_RATE_ONLY
                                                                                      : GROWTH_BOTH;
            g_option_dialog_open = 0;
            platform_repaint_window_frame(main_window_handle());
            return DIALOG_OK;
        }
        case DIALOG_CANCEL:
            g_dialog_cancelled = 1;
            g_option_dialog_open = 0;
            return DIALOG_CANCEL;
        case TODAYS_HELP: show_help_topic(dialog, "finance.chm", 15u, 256u); break;
        default: break;
    }
    return DIALOG_STAYS_OPEN;
}

namespace {

void list_todays_event(RecordFieldSink sink) {
    int slot = todays_slot();
    if (slot < 0) return;
    list_int_field("slot", slot, sink);
    list_event_fields(g_events[slot], sink);
}

}  // namespace

const DialogSteps TODAYS_DOLLARS_DIALOG_STEPS = {init_todays_dollars_dialog, todays_dollars_dialog_command,
                                                 list_todays_event};
