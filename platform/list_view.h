// Report-style list views of dialogs: emptying one and adding its rows of cells.
#pragma once
#include "platform/window_handle.h"

// The list view is control `control_id` of `dialog`.
void platform_clear_list_rows(WindowHandle dialog, int control_id);
// Appends a row of `count` cells (the first is the row's label).
void platform_add_list_row(WindowHandle dialog, int control_id, const char* const* cells, int count);
