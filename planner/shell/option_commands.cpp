// The main window's option commands: Group Names, the backup options and the printer line width offset.
#include "planner/shell/command_handlers.h"

#include "planner/shell/command_dispatcher.h"
#include "planner/shell/command_ids.h"
#include "planner/shell/command_steps.h"
#include "planner/shell/dialog_table.h"
#include "planner/shell/main_window_state.h"
#include "planner/shell/open_dialogs.h"

namespace {

std::intptr_t open_when_free(const char* name) {
    if (raise_open_dialogs()) return 0;
    return open_dialog(name, g_hinstance, g_main_window);
}

}  // namespace

std::int32_t handle_option_command(int command) {
    switch (command) {
        case CMD_GROUP_NAMES:
            if (open_when_free("groups")) select_tab_with_code(1, 1044);
            break;
        case CMD_BACKUP_OPTIONS: open_when_free("backupop"); break;
        case CMD_PRINTER_LINE_WIDTH: open_when_free("backuppr"); break;
        default: return COMMAND_NOT_HANDLED;
    }
    return 0;
}
