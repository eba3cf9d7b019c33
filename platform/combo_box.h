// Combo boxes of dialogs: emptying one, adding its entries, and setting or reading its selection.
#pragma once
#include "platform/window_handle.h"

// The combo is control `control_id` of `dialog`.
void platform_reset_combo(WindowHandle dialog, int control_id);
// Appends an entry; returns its index, or -1 when it could not be added.
int platform_add_combo_text(WindowHandle dialog, int control_id, const char* text);
// Selects entry `index`; -1 (or an index past the entries) leaves no entry selected.
void platform_set_combo_selection(WindowHandle dialog, int control_id, int index);
// The selected entry's index, or -1 when none is selected.
int platform_get_combo_selection(WindowHandle dialog, int control_id);
