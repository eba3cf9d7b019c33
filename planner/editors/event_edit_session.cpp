// The one protocol of the event editors and the readers their OK steps share.
#include "planner/editors/event_edit_session.h"

#include "planner/model/event_editor_state.h"
#include "planner/model/run_state.h"
#include "planner/model/report_state.h"
#include "planner/model/command_state.h"
#include "common/helpers/line_format.h"
#include "common/helpers/message_box.h"
#include "common/helpers/number_input.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_state.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/string_table.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int GROWTH_BUTTONS[] = {690, 691, 692};

void set_growth_buttons(WindowHandle dialog, int enabled) {
    for (int id : GROWTH_BUTTONS) platform_enable_control(dialog, id, enabled);
}

}  // namespace

int begin_event_edit(EventEditSession& session) {
    session = EventEditSession{};
    session.slot = g_event_count;
    session.existing = g_editing_existing_event != 0;
    if (session.slot < 0 || session.slot >= EVENT_COUNT_MAX) {
        session.refused = true;
        return -1;
    }
    session.valid = true;
    EventRecord& e = g_events[session.slot];
    if (session.existing) {
        session.record = e;
        session.extension = g_event_extensions[session.slot];
        session.list = g_itemized_lists[session.slot];
    } else {
        reset_event_slot(session.slot);
        g_event_extensions[session.slot].in_group[0] = 1;
    }
    session.was_switched_off = e.start_age > START_AGE_SWITCHED_OFF && e.start_age < START_AGE_HIDDEN;
    if (session.was_switched_off) e.start_age -= START_AGE_SWITCHED_OFF;
    return session.slot;
}

void commit_event_edit(EventEditSession& session) {
    if (!session.valid) return;
    if (session.was_switched_off) g_event_extensions[session.slot].switched_off = 0;
    ++g_event_count;
    g_recalc_needed = 1;
    g_scenario_changed = 1;
    g_event_list_clicked = 0;
    session.valid = false;
    repaint_main_window_frame();
}

void cancel_event_edit(EventEditSession& session) {
    if (session.valid && session.existing) {
        g_events[session.slot] = session.record;
        g_event_extensions[session.slot] = session.extension;
        g_itemized_lists[session.slot] = session.list;
    }
    g_dialog_cancelled = 1;
    session.valid = false;
}

bool read_event_number(WindowHandle dialog, int control_id, int max_chars, float min, float max, const char* message,
                       const char* caption, float* out) {
    return read_dialog_number_with_text(dialog, control_id, out, 1, max_chars, min, max, message, caption, dialog) != 0;
}

bool read_event_number(WindowHandle dialog, int control_id, int max_chars, float min, float max, int message_id,
                       const char* caption, float* out) {
    char message[128];
    platform_load_string(static_cast<unsigned>(message_id), message, sizeof message);
    return read_event_number(dialog, control_id, max_chars, min, max, message, caption, out);
}

void refuse_event_entry(WindowHandle dialog, const char* text, const char* caption) {
    show_message_box(dialog, text, caption, " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

void read_event_name(WindowHandle dialog, int control_id, EventRecord& e) {
    char name[51];
    platform_read_control_text(dialog, control_id, name, sizeof name);
    std::memset(e.name, 0, sizeof e.name);
    copy_text(e.name, sizeof e.name, name);
}

void show_event_number(WindowHandle dialog, int control_id, const char* format, double value) {
    char text[64];
    format_line(text, sizeof text, format, value);
    platform_set_control_text(dialog, control_id, text);
}

void show_event_whole_number(WindowHandle dialog, int control_id, const char* format, int value) {
    char text[64];
    format_line(text, sizeof text, format, value);
    platform_set_control_text(dialog, control_id, text);
}

void show_event_name(WindowHandle dialog, int control_id, const EventRecord& e) {
    char name[sizeof e.name + 1];
    std::memcpy(name, e.name, sizeof e.name);
    name[sizeof name - 1] = '\0';
    platform_set_control_text(dialog, control_id, name);
}

void enable_rate_option_buttons(WindowHandle dialog) { set_growth_buttons(dialog, 1); }
void disable_rate_option_buttons(WindowHandle dialog) { set_growth_buttons(dialog, 0); }
