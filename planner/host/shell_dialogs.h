// The shell's own modal dialogs that commands open through the dialog table (templates about and changef). Their
// window procedures live in the _dialog files of the Windows build.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Windows build: enters the shell's dialogs into the dialog table.
void register_shell_dialogs();

// Windows build: the About dialog, centred, whose OK button ends it with 1.
std::intptr_t show_about_dialog(void* instance, WindowHandle owner);
// Windows build: the agreement and readme viewer of the first start (template kqlicense).
std::intptr_t show_agreement_dialog(void* instance, WindowHandle owner);
