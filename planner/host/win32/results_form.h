// The Results pane as a modal form over another window.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Windows build: while results are open (the Results tab's pane or the form) only brings them to the top and
// returns 0; else runs the form with g_results_open set and returns what it ended with. Either way clears the
// Accounts and Scenario pane flags afterwards.
std::intptr_t show_oschedule_dialog(void* instance, WindowHandle owner);
