// Dialog fields the planner fills in and the check marks it reads back.
#pragma once
#include "platform/window_handle.h"

// Sets the text of control `control_id` of `dialog` (an edit field, a static or a button's label).
void platform_set_control_text(WindowHandle dialog, int control_id, const char* text);
// 1 when the check box or radio button `control_id` of `dialog` is checked, else 0.
int platform_is_button_checked(WindowHandle dialog, int control_id);
