// The table through which the portable commands open the shell's modal dialogs.
#include "planner/shell/shell_dialogs.h"

#include "planner/shell/main_window_state.h"

ShellDialogs g_shell_dialogs = {nullptr, nullptr};

std::intptr_t open_shell_dialog(ShellDialogFunction dialog) {
    return dialog ? dialog(g_hinstance, g_main_window) : 0;
}
