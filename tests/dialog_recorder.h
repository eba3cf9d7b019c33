// A test stand-in for the dialogs the planner opens: each open through the dialog table is recorded by template
// name and may run what a test set.
#pragma once
#include <functional>
#include <string>
#include <vector>

// The template names opened since the last start, oldest first.
std::vector<std::string>& recorded_dialogs();
// Forgets what was recorded and the action, and makes every planner dialog (mrw, mrdtable, rule, aa, about,
// changef, accountinfo, initial, oevents) open the recorder, which answers 1.
void start_recording_dialogs();
// Runs action with the template's name each time a dialog opens (until the next start).
void set_dialog_action(std::function<void(const std::string&)> action);
