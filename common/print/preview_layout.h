// Where a print preview window puts things: its size at opening, the places of its controls along the bottom
// and the page area that takes the mouse's clicks.
#pragma once

struct PreviewSize {
    int width;
    int height;
};

// The screen preview's window at opening: half the screen's width (three quarters in landscape) by three
// quarters of its height.
PreviewSize preview_window_size(int screen_w, int screen_h, int landscape);

// The place of each control for a client area of width w and height h: Close 1, "<<" 112, ">>" 113, "+" 105,
// "-" 107, Help 106, Fit to page 104, the frame 103. high_dpi widens the Fit to page box. The buttons are 40
// wide and the box 72 (84), or as wide as their texts need (button_width, box_width) when that is more; the
// frame then grows around them.
struct PreviewControlPlace {
    int id;
    int x;
    int y;
    int width;
    int height;
};
constexpr int PREVIEW_CONTROL_COUNT = 8;
void preview_control_places(int w, int h, int high_dpi, int button_width, int box_width,
                            PreviewControlPlace out[PREVIEW_CONTROL_COUNT]);

// 1 when the point (x, y) of a client area of width w and height h lies on the page area the mouse zooms in:
// from (46, 27) to (w - 38, h - 60).
int preview_point_on_page(int w, int h, int x, int y);
