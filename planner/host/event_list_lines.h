// The lines of the two lists a run fills: the Results list and the Scenario pane's event list.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>

// The scenario-group marker of an event slot (column S of the event list): "B" for an event of the base line
// only, else "B" (base line only) followed by the digits of the groups 1..5 it belongs to, or a blank when it
// belongs to none. Returns out.
char* event_group_marker(int slot, char* out, std::size_t size);

// append 0 empties the Results list and puts text as its first line; 1 adds text as the next line.
int add_results_line(WindowHandle pane, const char* text, int append);
// The same for the event list, for the event in slot: the slot's marker is kept in its group_marker field
// (its first five characters) for column S.
int add_event_list_line(WindowHandle pane, const char* text, int append, int slot);

// Projects the scenario, then shows again the list pane that is open (Scenario 1130, Results 1131 after a
// second projection, Accounts 1132, the Summary 1133) by selecting its tab and notifying the main window from
// the tab control, and repaints the main window.
void reselect_current_tab();
