// Centring a dialog on the screen when it opens.
#pragma once
#include "platform/window_handle.h"

// Moves the window, keeping its size and without activating it, to the middle of the screen horizontally and
// 20 pixels above the middle vertically (each half taken whole, toward zero).
void center_window(WindowHandle window);
