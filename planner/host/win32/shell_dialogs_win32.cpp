// The shell's dialogs in the dialog table (Windows build).
#include "planner/host/shell_dialogs.h"

#include "planner/host/change_folders.h"
#include "common/helpers/dialog_table.h"

void register_shell_dialogs() {
    register_dialog("about", [](const char*, void* instance, WindowHandle owner) {
        return show_about_dialog(instance, owner);
    });
    register_dialog("changef", [](const char*, void* instance, WindowHandle owner) {
        return show_changef_dialog(instance, owner);
    });
}
