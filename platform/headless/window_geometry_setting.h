// Test hooks of the headless window geometry: window rectangles and the screen a test set, and the moves made.
#pragma once
#include "platform/window_geometry.h"

#include <vector>

struct RecordedMove {
    WindowHandle window;
    int x, y;
};

// The screen is 1024 x 768 until a test sets another size.
void set_screen_size(int width, int height);
// The rectangle the window reports; a move shifts it. Unknown windows report an empty rectangle and 0.
void set_window_rect(WindowHandle window, const ScreenRect& rect);
// Every move since the last clear, oldest first.
std::vector<RecordedMove>& recorded_moves();
// Forgets the windows and moves; the screen goes back to 1024 x 768.
void clear_window_geometry();
