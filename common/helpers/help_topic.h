// Opening a numbered topic of the planner's help file.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// The help commands callers pass: a topic by number, and the table of contents (topic 0).
constexpr unsigned HTML_HELP_CONTEXT_COMMAND = 15;
constexpr unsigned HTML_HELP_CONTENTS_COMMAND = 0;

// Opens g_help_file (the file argument is not used): with WinHelp on Windows 95 and 98 (command 15 becomes a
// context topic, 0 the contents), else with HTML Help and the command and topic unchanged. Returns the help
// system's result; when the help file is not there, 0 after a box that names it ("Help Error").
std::intptr_t show_help_topic(WindowHandle owner, const char* file, unsigned command, std::uintptr_t topic);

// When no file can be read at `path`, shows "The <what> <file name> could not be found." with the path below it
// under `caption` (warning icon) and returns 1; else returns 0.
int say_when_file_is_missing(WindowHandle owner, const char* what, const char* path, const char* caption);
