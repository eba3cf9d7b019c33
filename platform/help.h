// Help: the two help systems the planner opens its help file with.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Commands of the older help system (its own values; the planner maps its HTML Help commands onto them).
constexpr unsigned WINHELP_CONTEXT_COMMAND = 0x0001;
constexpr unsigned WINHELP_CONTENTS_COMMAND = 0x0003;

// Calls the HTML Help entry point of the HTML Help control with the command and data unchanged; returns what it
// returns (a window, as a number), or 0 when the control cannot be loaded.
std::intptr_t platform_html_help(WindowHandle owner, const char* file, unsigned command, std::uintptr_t data);

// Opens the file in the older help system (Windows 95 and 98); returns non-zero on success.
std::intptr_t platform_win_help(WindowHandle owner, const char* file, unsigned command, std::uintptr_t data);
