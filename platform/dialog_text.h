// Dialog control text: reading what a dialog's field holds.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>

// Copies at most size-1 characters of the text of control `control_id` in `dialog` into out (always
// terminated; an empty text when the control does not exist) and returns the number of characters copied.
std::size_t platform_read_control_text(WindowHandle dialog, int control_id, char* out, std::size_t size);
// A surface on the dialog's client area for drawing a note between paints (while the dialog waits on work), with
// the client area's size; null when there is none. Give it back with platform_release_dialog_surface.
struct DrawSurface;
DrawSurface* platform_dialog_surface(WindowHandle dialog, int* width, int* height);
void platform_release_dialog_surface(WindowHandle dialog, DrawSurface* surface);
