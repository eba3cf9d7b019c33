// Window geometry: where a window stands on the screen, and moving it there.
#pragma once
#include "platform/window_handle.h"

struct ScreenRect {
    int left, top, right, bottom;  // screen pixels; right and bottom lie just outside the window
};

// The window's outer rectangle in screen pixels; returns 0 (and an empty rectangle) when it cannot be read.
int platform_get_window_rect(WindowHandle window, ScreenRect* rect);

// Width and height of the primary screen in pixels.
void platform_get_screen_size(int* width, int* height);

// Moves the window's top-left corner to (x, y), keeping its size and z-order and without activating it.
void platform_move_window(WindowHandle window, int x, int y);
