// The Results and Scenario list views and the layout of the three list panes (Windows build; the panes
// themselves are the Accounts, Scenario and Results panes).
#pragma once
#include "platform/window_handle.h"

// The Results list of the Results pane (owner-drawn virtual report view, single selection, full-row select,
// hidden until lines are added) with its eight columns; registered as the list result lines go to, which keeps
// its rows. Returns the list, or null when it cannot be made.
WindowHandle create_results_list(WindowHandle parent, void* instance, int x, int y, int width, int height);
// The event list of the Scenario pane ("Age", "S", "O", the description), filled with the scenario's events.
WindowHandle create_event_list(WindowHandle parent, void* instance, int x, int y, int width, int height);

// Place a pane and its controls in the tab area (list pane height: client height less the tab headers, the
// toolbar and a margin), write its net-worth and group lines, highlight its tab and show its controls.
void layout_results_pane(WindowHandle window, WindowHandle pane);
void layout_scenario_pane(WindowHandle window);
void layout_accounts_pane(WindowHandle window);
// Show or hide the listed controls of the current pane (the pane argument is not used).
void show_scenario_pane_controls(WindowHandle pane, int show);
void show_results_pane_controls(WindowHandle pane, int show);

extern const int SCENARIO_PANE_CONTROLS[];
extern const int SCENARIO_PANE_CONTROL_COUNT;
// The up-down control the layout puts beside the Results pane's Go To age (field 120).
constexpr int RESULTS_AGE_UP_DOWN = 122;
extern const int RESULTS_PANE_CONTROLS[];
extern const int RESULTS_PANE_CONTROL_COUNT;
