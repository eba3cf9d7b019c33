// The Scenario Selection and Scenario Event Order dialogs.
#include "planner/editors/scenario_group_edit.h"

#include "planner/model/child_programs.h"
#include "common/helpers/help_topic.h"
#include "common/helpers/line_format.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/window_messages.h"

#include <cctype>
#include <cstring>

namespace {

constexpr int GROUPS = SCENARIO_GROUP_COUNT - 1;   // the five scenario groups
constexpr std::size_t NAME_CHARS = 21;              // 20 characters and the end

int g_slot = -1;   // the event the dialog works on, -1 none
int32_t g_kept_groups[SCENARIO_GROUP_COUNT];
int32_t g_kept_baseline_only;
char g_kept_sort_id[6];

int edited_slot() { return g_event_count >= 0 && g_event_count < EVENT_SLOT_COUNT ? g_event_count : -1; }

// A stored text of up to 20 characters (its field may lack its end).
void stored_text(const char* field, char* out) {
    std::memcpy(out, field, NAME_CHARS - 1);
    out[NAME_CHARS - 1] = '\0';
}

void close_picker() {
    g_picker_dialog_open = 0;
    g_picker_dialog_window = nullptr;
    platform_repaint_window_frame(main_window_handle());
}

// Without an event to work on every button closes the dialog.
int close_without_event() {
    close_picker();
    return DIALOG_CANCEL;
}

void show_groups(WindowHandle dialog, const EventExtension& x) {
    platform_set_button_checked(dialog, SCENNO_ALL, x.in_group[0] == 1);
    for (int g = 1; g <= GROUPS; ++g) platform_set_button_checked(dialog, SCENNO_GROUP_FIRST + g - 1, x.in_group[g] == 1);
    platform_set_button_checked(dialog, SCENNO_BASELINE_ONLY, x.baseline_only == 1);
}

bool any_group(const EventExtension& x, bool all) {
    for (int g = 1; g <= GROUPS; ++g)
        if ((x.in_group[g] == 1) != all) return !all;
    return all;
}

// A group box or "Include in Baseline Only" clicked: the flags follow the boxes; no group means all scenarios,
// and so do all five.
void group_clicked(WindowHandle dialog, EventExtension& x) {
    x.baseline_only = platform_is_button_checked(dialog, SCENNO_BASELINE_ONLY) ? 1 : 0;
    for (int g = 1; g <= GROUPS; ++g) x.in_group[g] = platform_is_button_checked(dialog, SCENNO_GROUP_FIRST + g - 1) ? 1 : 0;
    x.in_group[0] = 0;
    if (!any_group(x, false)) x.in_group[0] = 1;
    if (any_group(x, true)) {
        x.in_group[0] = 1;
        for (int g = 1; g <= GROUPS; ++g) x.in_group[g] = 0;
    }
    show_groups(dialog, x);
}

void all_clicked(WindowHandle dialog, EventExtension& x) {
    x.in_group[0] = platform_is_button_checked(dialog, SCENNO_ALL) ? 1 : 0;
    if (x.in_group[0]) {
        for (int g = 1; g <= GROUPS; ++g) x.in_group[g] = 0;
        show_groups(dialog, x);
    }
    x.baseline_only = platform_is_button_checked(dialog, SCENNO_BASELINE_ONLY) ? 1 : 0;
}

// The text of a name edit into its field: 2 characters at least, else `fallback`.
void store_name(WindowHandle dialog, int id, char* field, const char* fallback) {
    char text[NAME_CHARS];
    platform_read_control_text(dialog, id, text, sizeof text);
    std::memset(field, 0, NAME_CHARS);
    copy_text(field, NAME_CHARS, std::strlen(text) >= 2 ? text : fallback);
}

int scenno_ok(WindowHandle dialog) {
    EventExtension& x = g_event_extensions[g_slot];
    if (platform_is_button_checked(dialog, SCENNO_ALL)) {
        x.in_group[0] = 1;
        for (int g = 1; g <= GROUPS; ++g) x.in_group[g] = 0;
    } else {
        for (int g = 1; g <= GROUPS; ++g)
            if (platform_is_button_checked(dialog, SCENNO_GROUP_FIRST + g - 1)) {
                x.in_group[g] = 1;
                x.in_group[0] = 0;
            }
    }
    x.baseline_only = platform_is_button_checked(dialog, SCENNO_BASELINE_ONLY) ? 1 : 0;
    ScenarioOptions& o = g_scenario_options;
    store_name(dialog, SCENNO_BASELINE_LABEL, o.baseline_only_label, "Include In Baseline");
    store_name(dialog, SCENNO_BASE_NAME, o.group_names[0], "S0");
    for (int g = 1; g <= GROUPS; ++g) {
        char fallback[4];
        format_line(fallback, sizeof fallback, "S%d", g);
        store_name(dialog, SCENNO_NAME_FIRST + g - 1, o.group_names[g], fallback);
    }
    g_scenario_changed = 1;
    close_picker();
    if (WindowHandle pane = event_list_pane_handle()) platform_repaint_window(pane);
    return DIALOG_OK;
}

void list_group_fields(RecordFieldSink sink) {
    if (g_slot < 0) return;
    const EventExtension& x = g_event_extensions[g_slot];
    list_int_field("slot", g_slot, sink);
    list_int_field("baseline_only", x.baseline_only, sink);
    for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g) {
        char name[16];
        format_line(name, sizeof name, "in_group_%d", g);
        list_int_field(name, x.in_group[g], sink);
    }
    char text[NAME_CHARS];
    stored_text(g_scenario_options.baseline_only_label, text);
    sink("baseline_only_label", text);
    for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g) {
        char name[16];
        format_line(name, sizeof name, "group_name_%d", g);
        stored_text(g_scenario_options.group_names[g], text);
        sink(name, text);
    }
    char sort_id[sizeof x.sort_id + 1];
    std::memcpy(sort_id, x.sort_id, sizeof x.sort_id);
    sort_id[sizeof x.sort_id] = '\0';
    sink("sort_id", sort_id);
}

}  // namespace

void shown_group_name(int group, char* out, unsigned size) {
    if (group < 0 || group >= SCENARIO_GROUP_COUNT) group = 0;
    char name[NAME_CHARS];
    stored_text(g_scenario_options.group_names[group], name);
    if (std::strlen(name) >= 3)
        copy_text(out, size, name);
    else if (group == 0)
        copy_text(out, size, "Base Line");
    else
        format_line(out, size, "Scenario Group %d", group);
}

void init_scenno_dialog(WindowHandle dialog) {
    g_picker_dialog_open = 1;
    g_picker_dialog_window = dialog;
    g_slot = edited_slot();
    if (g_slot < 0) return;
    EventExtension& x = g_event_extensions[g_slot];
    std::memcpy(g_kept_groups, x.in_group, sizeof g_kept_groups);
    g_kept_baseline_only = x.baseline_only;
    if (!any_group(x, false)) x.in_group[0] = 1;
    show_groups(dialog, x);
    char text[NAME_CHARS + 8];
    stored_text(g_scenario_options.baseline_only_label, text);
    platform_set_control_text(dialog, SCENNO_BASELINE_LABEL, std::strlen(text) >= 3 ? text : "Included in Base Line");
    shown_group_name(0, text, sizeof text);
    platform_set_control_text(dialog, SCENNO_BASE_NAME, text);
    for (int g = 1; g <= GROUPS; ++g) {
        shown_group_name(g, text, sizeof text);
        platform_set_control_text(dialog, SCENNO_NAME_FIRST + g - 1, text);
    }
}

int scenno_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (g_slot < 0) return close_without_event();
    EventExtension& x = g_event_extensions[g_slot];
    switch (control_id) {
        case SCENNO_ALL: all_clicked(dialog, x); break;
        case DIALOG_OK: return scenno_ok(dialog);
        case DIALOG_CANCEL:
            std::memcpy(x.in_group, g_kept_groups, sizeof g_kept_groups);
            x.baseline_only = g_kept_baseline_only;
            close_picker();
            return DIALOG_CANCEL;
        case SCENNO_HELP: show_help_topic(dialog, "finance.chm", 15u, 15u); break;
        default:
            if (control_id == SCENNO_BASELINE_ONLY ||
                (control_id >= SCENNO_GROUP_FIRST && control_id < SCENNO_GROUP_FIRST + GROUPS))
                group_clicked(dialog, x);
            break;
    }
    return DIALOG_STAYS_OPEN;
}

void init_scenorder_dialog(WindowHandle dialog) {
    g_picker_dialog_open = 1;
    g_picker_dialog_window = dialog;
    g_slot = edited_slot();
    if (g_slot < 0) return;
    const EventExtension& x = g_event_extensions[g_slot];
    std::memcpy(g_kept_sort_id, x.sort_id, sizeof g_kept_sort_id);
    char text[sizeof x.sort_id + 1];
    std::memcpy(text, x.sort_id, sizeof x.sort_id);
    text[sizeof x.sort_id] = '\0';
    platform_set_control_text(dialog, SCENORDER_ID, text);
}

int scenorder_dialog_command(WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    if (g_slot < 0) return close_without_event();
    EventExtension& x = g_event_extensions[g_slot];
    switch (control_id) {
        case DIALOG_OK: {
            char text[6];
            platform_read_control_text(dialog, SCENORDER_ID, text, sizeof text);
            std::memset(x.sort_id, 0, sizeof x.sort_id);
            for (int i = 0; i < 4 && text[i]; ++i)
                x.sort_id[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            g_scenario_changed = 1;
            close_picker();
            if (WindowHandle pane = event_list_pane_handle()) platform_repaint_window(pane);
            return DIALOG_OK;
        }
        case DIALOG_CANCEL:
            std::memcpy(x.sort_id, g_kept_sort_id, sizeof g_kept_sort_id);
            close_picker();
            return DIALOG_CANCEL;
        case SCENORDER_HELP: show_help_topic(dialog, "finance.chm", 15u, 11u); break;
        case SCENORDER_QUESTION: start_help_viewer_topic("Sorting Scenario Events"); break;
        default: break;
    }
    return DIALOG_STAYS_OPEN;
}

const DialogSteps SCENNO_DIALOG_STEPS = {init_scenno_dialog, scenno_dialog_command, list_group_fields};
const DialogSteps SCENORDER_DIALOG_STEPS = {init_scenorder_dialog, scenorder_dialog_command, list_group_fields};
