// The Add Event chooser's buttons: the editor each opens for a new event, and the refusals before it opens.
#include "planner/editors/add_event_choice.h"

#include "planner/editors/event_description.h"
#include "planner/model/event_editor_state.h"
#include "planner/editors/event_list_actions.h"
#include "planner/engine/run_driver.h"
#include "planner/model/run_state.h"
#include "planner/model/command_state.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/dialog_controls.h"
#include "platform/window_messages.h"

namespace {

constexpr int CHOOSER_OK = 106;
constexpr int SCENARIO_TAB = 2;
constexpr int CODE_EVENT_ADDED = 1103;

struct Choice {
    int command;
    const char* editor;
};
const Choice CHOICES[] = {
    {107, "ccard"},   {108, "ccard1"},   {109, "withdrawal"},   {110, "income"},
    {111, "loan"},    {112, "mortgage"}, {113, "fundamentals"}, {114, "transfer"},
};

const Choice* choice_of(int command) {
    for (const Choice& c : CHOICES)
        if (c.command == command) return &c;
    return nullptr;
}

bool has_reverse_mortgage() {
    for (int slot = 0; slot < g_event_count && slot < EVENT_COUNT_MAX; ++slot)
        if (g_events[slot].kind == EVENT_LOAN && g_events[slot].subtype == LOAN_REVERSE_MORTGAGE) return true;
    return false;
}

// The busy check with the chooser itself left out: an editor or other dialog already up comes forward, and no
// second copy of it opens over its saved state.
bool other_dialog_open() {
    const std::int32_t chooser_open = g_add_event_open;
    g_add_event_open = 0;
    const bool busy = raise_open_dialogs() != 0;
    g_add_event_open = chooser_open;
    return busy;
}

void refuse(WindowHandle window, const char* text, const char* caption) {
    show_message_box(window, text, caption, " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

void init_oevents(WindowHandle dialog) {
    g_add_event_open = 1;
    for (const Choice& c : CHOICES) platform_enable_control(dialog, c.command, add_event_choice_available(c.command));
}

int oevents_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (control_id == CHOOSER_OK) {
        g_add_event_open = 0;
        g_add_event_window = nullptr;
        return DIALOG_OK;
    }
    if (dispatch_add_event_choice(dialog, control_id) == 0) {
        WindowHandle pane = event_list_pane_handle();
        if (pane) describe_scenario_events(pane, nullptr);
    }
    return DIALOG_STAYS_OPEN;
}

void list_oevents(RecordFieldSink sink) {
    list_int_field("count", g_event_count, sink);
    list_int_field("open", g_add_event_open, sink);
}

}  // namespace

bool add_event_choice_available(int command) {
    const Choice* c = choice_of(command);
    return c && find_dialog_steps(c->editor) != nullptr;
}

int dispatch_add_event_choice(WindowHandle window, int command) {
    const Choice* c = choice_of(command);
    if (!c) return 1;
    if (command == 108 && has_reverse_mortgage()) {
        refuse(window, "At this time only one Reverse Mortgage and/or HELOC may be assigned per scenario.",
               "REVERSE MORTGAGE LIMITATION");
        g_recalc_needed = 1;
        g_scenario_changed = 1;
        g_event_list_clicked = 0;
        return 1;
    }
    if (other_dialog_open()) return 1;
    if (refuse_full_event_table(window)) return 1;
    g_editing_existing_event = 0;
    g_edit_from_event_list = 0;
    const int count = g_event_count;
    const std::intptr_t opened = open_dialog(c->editor, program_instance(), window);
    // OK counted the new slot; Cancel and a refused opening leave the count as it was.
    if (g_event_count != count + 1) g_event_count = count;
    g_dialog_cancelled = 0;
    // A withdrawal or deposit editor that did not open leaves the scenario and the list as they were.
    if ((command == 109 || command == 110) && opened == 0) return 1;
    g_recalc_needed = 1;
    run_scenario(window, 0);
    lay_out_scenario_pane();
    select_tab(SCENARIO_TAB);
    notify_main_window(CODE_EVENT_ADDED);
    return 0;
}

const DialogSteps OEVENTS_DIALOG_STEPS = {init_oevents, oevents_command, list_oevents};
