// The main window's option commands: Preferences, the three fonts, Report Options, Group Names, the backup
// options and the printer line width offset.
#include "planner/host/command_handlers.h"

#include "planner/host/command_dispatcher.h"
#include "planner/model/command_ids.h"
#include "planner/host/command_steps.h"
#include "common/helpers/dialog_table.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/host/option_dialogs.h"
#include "planner/host/preference_dialogs.h"

namespace {

std::intptr_t show_when_free(std::intptr_t (*show)(void*, WindowHandle)) {
    if (raise_open_dialogs()) return 0;
    return show(g_hinstance, g_main_window);
}

void choose_font_when_free(int which) {
    if (raise_open_dialogs()) return;
    g_option_dialog_open = 1;
    choose_display_font(g_hinstance, g_main_window, which);
    g_option_dialog_open = 0;
}

}  // namespace

std::int32_t handle_option_command(int command) {
    switch (command) {
        case CMD_GROUP_NAMES:
            if (show_when_free(show_groups_dialog)) select_tab_with_code(1, 1044);
            break;
        case CMD_PREFERENCES:
            if (!raise_open_dialogs()) show_pref_dialog(g_hinstance, g_main_window);
            break;
        case CMD_DISPLAY_FONT: choose_font_when_free(REPORT_FONT); break;
        case CMD_RESULTS_VALUE_FONT: choose_font_when_free(RESULTS_VALUE_FONT); break;
        case CMD_FOLDER_FONT: choose_font_when_free(FOLDER_FONT); break;
        case CMD_REPORT_GRAPH_OPTIONS: show_when_free(show_options_dialog); break;
        case CMD_BACKUP_OPTIONS: show_when_free(show_backupop_dialog); break;
        case CMD_PRINTER_LINE_WIDTH: show_when_free(show_backuppr_dialog); break;
        default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
