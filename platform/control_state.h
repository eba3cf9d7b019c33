// Dialog controls switched on and off: an editor greys the fields an option makes meaningless.
#pragma once
#include "platform/window_handle.h"

// Enables (non-zero) or disables control `control_id` of `dialog`; a missing control is ignored.
void platform_enable_control(WindowHandle dialog, int control_id, int enabled);
// 1 when the control is enabled (a control never switched counts as enabled), else 0.
int platform_is_control_enabled(WindowHandle dialog, int control_id);
