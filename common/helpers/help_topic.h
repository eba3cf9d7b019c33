// Opening a numbered topic of the planner's help file.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// The help commands callers pass: a topic by number, and the table of contents (topic 0).
constexpr unsigned HTML_HELP_CONTEXT_COMMAND = 15;
constexpr unsigned HTML_HELP_CONTENTS_COMMAND = 0;

// Opens g_help_file (the file argument is not used): with WinHelp on Windows 95 and 98 (command 15 becomes a
// context topic, 0 the contents), else with HTML Help and the command and topic unchanged. Returns the help
// system's result.
std::intptr_t show_help_topic(WindowHandle owner, const char* file, unsigned command, std::uintptr_t topic);
