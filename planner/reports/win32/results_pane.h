// The Results pane (templates oschedule and schedule): the run's result lines in a banded list, the reruns
// with another detail or random rates, Go To, the double click and the right-click drill-down.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// Windows build: creates the pane in the main window's tab area with its list, lays it out and runs the
// projection into the list; returns the pane.
WindowHandle create_results_pane(WindowHandle main_window, void* instance);

// Windows build: the same pane as a modal form over owner, captioned "Results", ended by its close box or
// Escape; and that form while it runs (else null).
std::intptr_t run_results_form(void* instance, WindowHandle owner);
WindowHandle results_form_handle();

// Windows build: the pane's list of result lines, made by the shell in the pane.
void adopt_results_list(WindowHandle list);
