// The Results pane (templates oschedule and schedule): the run's result lines in a banded list, the reruns
// with another detail or random rates, Go To, the double click and the right-click drill-down.
#pragma once
#include "platform/window_handle.h"

// Windows build: creates the pane in the main window's tab area with its list, lays it out and runs the
// projection into the list; returns the pane.
WindowHandle create_results_pane(WindowHandle main_window, void* instance);

// Windows build: the pane's list of result lines, made by the shell in the pane.
void adopt_results_list(WindowHandle list);
