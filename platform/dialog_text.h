// Dialog control text: reading what a dialog's field holds.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>

// Copies at most size-1 characters of the text of control `control_id` in `dialog` into out (always
// terminated; an empty text when the control does not exist) and returns the number of characters copied.
std::size_t platform_read_control_text(WindowHandle dialog, int control_id, char* out, std::size_t size);
// Draws two lines of text centred in the dialog's client area (a note shown while the dialog waits on work).
void platform_draw_dialog_notice(WindowHandle dialog, const char* first, const char* second);
