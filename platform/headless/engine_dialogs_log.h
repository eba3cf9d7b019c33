// Test hooks of the headless engine dialogs: the templates opened, and what a test does when one opens.
#pragma once
#include <functional>
#include <string>
#include <vector>

std::vector<std::string>& recorded_engine_dialogs();
void clear_recorded_engine_dialogs();
// Runs action with the template's name each time a dialog is opened (until the next clear).
void set_engine_dialog_action(std::function<void(const std::string&)> action);
