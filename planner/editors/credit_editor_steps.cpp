// What the credit card, reverse mortgage, line of credit and HELOC editors share: the edited slot, the readers of
// their common fields and their ends.
#include "planner/editors/credit_editor_steps.h"

#include "planner/editors/credit_event_edit.h"

#include "planner/model/loan_math.h"
#include "planner/model/account_check.h"
#include "planner/model/account_combo.h"
#include "planner/model/account_lookup.h"
#include "planner/editors/credit_card_payoff.h"
#include "planner/editors/event_edit_session.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/loan_editor_fields.h"
#include "planner/editors/loan_event_edit.h"
#include "planner/engine/event_processing.h"
#include "planner/model/report_state.h"
#include "planner/model/command_state.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "planner/model/mortgage_handover.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/combo_box.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/program_launch.h"
#include "platform/window_messages.h"

#include <cstring>
#include <initializer_list>

namespace credit_editor {

EventEditSession g_session;
int g_list_slot = 0;
EventRecord g_calculator_card;   // what the payoff calculator works on: never a slot of the scenario

bool calculator() { return g_credit_card_calculator_mode != 0; }
EventRecord& edited() { return calculator() ? g_calculator_card : g_events[g_session.slot]; }
EventExtension& edited_extension() { return g_event_extensions[g_session.slot]; }

int scenario_event_count() { return stored_event_count(); }

int cancel(int32_t* open_flag, WindowHandle* window) {
    cancel_event_edit(g_session);
    return end_loan_editor(DIALOG_CANCEL, open_flag, window);
}

int commit(int32_t* open_flag, WindowHandle* window) {
    commit_event_edit(g_session);
    return end_loan_editor(DIALOG_OK, open_flag, window);
}

// Name, whole start age and whole payoff age, the payoff not before the start.
bool read_name_and_ages(WindowHandle dialog, EventRecord& e) {
    read_event_name(dialog, CREDIT_NAME, e);
    float v = 0.0f;
    if (!read_whole_number(dialog, CREDIT_START_AGE, 1, 120, 7, "START AGE ERROR", &v)) return false;
    e.start_age = v;
    if (!read_whole_number(dialog, CREDIT_END_AGE, 1, 120, 7, "PAYOFF AGE ERROR", &v)) return false;
    e.end_age = v;
    if (e.end_age < e.start_age) {
        show_message_box(main_window_handle(), "The Payoff Age must be greater or equal to the Start Age.", "Age Error",
                         " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        return false;
    }
    return true;
}

bool read_money(WindowHandle dialog, int id, float min, const char* caption, void* field) {
    return read_loan_field(dialog, id, AMOUNT_CHARS, min, MONEY_MAX, 2, caption, field);
}

void show_name_and_ages(WindowHandle dialog, const EventRecord& e) {
    show_event_name(dialog, CREDIT_NAME, e);
    show_event_number(dialog, CREDIT_START_AGE, "%-6.2f", e.start_age);
    show_event_number(dialog, CREDIT_END_AGE, "%-6.2f", e.end_age);
    show_event_number(dialog, CREDIT_RATE, "%-7.3f", e.interest_rate);
}

void list_credit_event(RecordFieldSink sink) {
    if (calculator()) {
        list_int_field("count", g_event_count, sink);
        list_event_fields(g_calculator_card, sink);
        return;
    }
    list_int_field("slot", g_list_slot, sink);
    list_int_field("count", g_event_count, sink);
    list_event_fields(g_events[g_list_slot], sink);
}

}  // namespace credit_editor
