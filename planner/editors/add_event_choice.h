// The Add Event chooser's buttons: the editor each opens for a new event, and the refusals before it opens.
#pragma once
#include "common/helpers/dialog_table.h"
#include "platform/window_handle.h"

// Opens the editor of chooser button `command` on a new event in the first free slot, reruns the projection
// and asks the main window to show the Scenario tab anew (code 1103). Returns 0 when handled, 1 when the id is
// no button of the chooser or the event was refused (the event table full, a second reverse mortgage).
int dispatch_add_event_choice(WindowHandle window, int command);
// Buttons whose editors are not part of the program yet stay disabled.
bool add_event_choice_available(int command);

extern const DialogSteps OEVENTS_DIALOG_STEPS;
