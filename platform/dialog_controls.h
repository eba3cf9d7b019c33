// Dialog controls the planner greys out, enables again, and limits to the characters its readers take.
#pragma once
#include "platform/window_handle.h"

// Enables (non-zero) or greys out (0) control `control_id` of `dialog`; a missing control is ignored.
void platform_enable_control(WindowHandle dialog, int control_id, int enabled);
// 1 while the control is enabled (a control never greyed out counts as enabled).
int platform_is_control_enabled(WindowHandle dialog, int control_id);
// Enables (non-zero) or disables (0) the window itself, a dialog's owner for one; a null window is ignored.
void platform_enable_window(WindowHandle window, int enabled);
// 1 while the window is enabled (a window never disabled counts as enabled).
int platform_is_window_enabled(WindowHandle window);
// Lets the edit field `control_id` hold at most `characters` characters (typed or pasted).
void platform_limit_control_text(WindowHandle dialog, int control_id, int characters);
