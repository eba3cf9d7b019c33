// The shell's own modal dialogs that commands open. Their window procedures live in the _dialog files of the
// Windows build; the portable commands reach them through the table g_shell_dialogs, which the program fills at
// start-up (a test fills it with its own recorders). An empty entry opens nothing.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

using ShellDialogFunction = std::intptr_t (*)(void* instance, WindowHandle owner);

struct ShellDialogs {
    ShellDialogFunction about;           // " About the Nestward" (template about)
    ShellDialogFunction change_folders;  // the change-folders dialog (template changef)
};
extern ShellDialogs g_shell_dialogs;

// Opens the dialog of the entry with the program instance and the main window; 0 when the entry is empty.
std::intptr_t open_shell_dialog(ShellDialogFunction dialog);

// Windows build: the About dialog, centred, whose OK button ends it with 1.
std::intptr_t show_about_dialog(void* instance, WindowHandle owner);
// Windows build: the agreement and readme viewer of the first start (template kqlicense).
std::intptr_t show_agreement_dialog(void* instance, WindowHandle owner);
