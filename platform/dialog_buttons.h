// Dialog buttons: the check mark of a check box or radio button of a dialog.
#pragma once
#include "platform/window_handle.h"

// Checks (non-zero) or unchecks the button `control_id` of the dialog; a missing control is ignored.
void platform_set_button_checked(WindowHandle dialog, int control_id, int checked);
