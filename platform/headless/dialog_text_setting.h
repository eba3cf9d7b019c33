// Test hooks of the headless dialog controls: the text each (dialog, control) holds.
#pragma once
#include "platform/window_handle.h"

#include <string>
#include <utility>
#include <vector>

// The control `control_id` of `dialog` holds `text` until it is set again or cleared.
void set_control_text(WindowHandle dialog, int control_id, const char* text);
void clear_control_texts();
// Every (control, text) the dialog holds, by control id.
std::vector<std::pair<int, std::string>> control_texts_of(WindowHandle dialog);
// Every notice drawn in a dialog (the recording of what was drawn on its surface), in order.
std::vector<std::pair<WindowHandle, std::string>>& recorded_dialog_notices();
