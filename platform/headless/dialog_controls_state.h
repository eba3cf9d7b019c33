// Test hooks of the headless dialog controls' enabled state and text limits.
#pragma once
#include "platform/window_handle.h"

// The limit last set on the control, or 0 when none was set.
int headless_control_text_limit(WindowHandle dialog, int control_id);
void clear_headless_controls();
