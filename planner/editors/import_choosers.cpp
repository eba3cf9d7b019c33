// The import and export choosers' steps: the first choice preselected, OK leaving the chosen command.
#include "planner/editors/import_choosers.h"

#include "planner/model/command_ids.h"
#include "planner/model/command_state.h"
#include "common/helpers/help_topic.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/record_fields.h"
#include "planner/model/shell_hooks.h"
#include "platform/dialog_buttons.h"
#include "platform/dialog_fields.h"

std::int32_t g_newtab_open = 0;

namespace {

int g_chosen_command = 0;

struct Chooser {
    int choices;
    int first_command;
    unsigned help_topic;
    std::int32_t* open;
    WindowHandle* window;
};

const Chooser NEWTAB = {3, CMD_NEW_FROM_ACCOUNTS_FILE, 1569, &g_newtab_open, nullptr};
const Chooser UPDATETAB = {2, CMD_UPDATE_FROM_TAB_FILE, 1569, &g_updatetab_open, &g_updatetab_window};
const Chooser EXPORT = {2, CMD_EXPORT_TAB_FILE, 1570, &g_export_chooser_open, &g_export_chooser_window};

void init_chooser(const Chooser& c, WindowHandle dialog) {
    *c.open = 1;
    if (c.window) *c.window = dialog;
    g_chosen_command = 0;
    for (int i = 0; i < c.choices; ++i) platform_set_button_checked(dialog, CHOOSER_FIRST + i, i == 0);
}

void close_chooser(const Chooser& c) {
    *c.open = 0;
    if (c.window) *c.window = nullptr;
}

int chooser_command(const Chooser& c, WindowHandle dialog, int control_id, int notification) {
    if (notification != CONTROL_CLICKED) return DIALOG_STAYS_OPEN;
    switch (control_id) {
        case DIALOG_OK:
            g_chosen_command = c.first_command;
            for (int i = 0; i < c.choices; ++i)
                if (platform_is_button_checked(dialog, CHOOSER_FIRST + i)) g_chosen_command = c.first_command + i;
            close_chooser(c);
            return DIALOG_OK;
        case DIALOG_CANCEL:
            g_dialog_cancelled = 1;
            g_chosen_command = 0;
            close_chooser(c);
            return DIALOG_CANCEL;
        case CHOOSER_HELP: show_help_topic(dialog, "finance.chm", HTML_HELP_CONTEXT_COMMAND, c.help_topic); break;
    }
    return DIALOG_STAYS_OPEN;
}

void list_chosen(RecordFieldSink sink) { list_int_field("command", g_chosen_command, sink); }

}  // namespace

int take_chooser_command() {
    int chosen = g_chosen_command;
    g_chosen_command = 0;
    return chosen;
}

const DialogSteps NEWTAB_DIALOG_STEPS = {
    [](WindowHandle d) { init_chooser(NEWTAB, d); },
    [](WindowHandle d, int id, int n) { return chooser_command(NEWTAB, d, id, n); }, list_chosen};
const DialogSteps UPDATETAB_DIALOG_STEPS = {
    [](WindowHandle d) { init_chooser(UPDATETAB, d); },
    [](WindowHandle d, int id, int n) { return chooser_command(UPDATETAB, d, id, n); }, list_chosen};
const DialogSteps EXPORT_DIALOG_STEPS = {
    [](WindowHandle d) { init_chooser(EXPORT, d); },
    [](WindowHandle d, int id, int n) { return chooser_command(EXPORT, d, id, n); }, list_chosen};
