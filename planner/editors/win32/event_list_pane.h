// The Scenario tab's pane (template oevent_list) and the Add Event chooser (template oevents), Windows build.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>

// The pane, modeless, as a child of `parent`; null when it cannot be made. Its event list is made by the main
// window afterwards, as the pane's child.
WindowHandle create_event_list_pane(void* instance, WindowHandle parent);
// The pane's list after the main window made it: the view kept at its top line and selection.
void restore_event_list_view();
// Runs the Add Event chooser modally over owner (the main window) until its OK; an open chooser is brought to
// the top instead. Returns 0.
std::intptr_t show_oevents_dialog(void* instance, WindowHandle owner);
// The pane's template as a captioned popup over owner with its own event list, after the events are sorted;
// it ends through its close box. While the Scenario tab's pane exists that pane comes to the top and 0 is
// returned. The second form is the dialog table's "oevent_list" entry.
std::intptr_t show_oevent_list_dialog(void* instance, WindowHandle owner);
std::intptr_t open_event_list_form(const char* name, void* instance, WindowHandle owner);
