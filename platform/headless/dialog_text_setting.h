// Test hooks of the headless dialog controls: the text each (dialog, control) holds.
#pragma once
#include "platform/window_handle.h"

// The control `control_id` of `dialog` holds `text` until it is set again or cleared.
void set_control_text(WindowHandle dialog, int control_id, const char* text);
void clear_control_texts();
