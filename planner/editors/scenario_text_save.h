// Save on the Scenario pane: the scenario description into a text file the user names.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>

// Asks for the file ("Save Scenario To A Text File") and writes the description with the safe-write helper;
// a failure says so and leaves a file that was there as it was. Returns 1 when the file was written.
int save_scenario_text(WindowHandle owner);
// The description as a file would hold it, into out (cut at size - 1); returns its length.
std::size_t scenario_text(char* out, std::size_t size);
