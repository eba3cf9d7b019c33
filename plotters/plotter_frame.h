// What the plotters' painters do first: the shadowed frame of a pane on screen, and the Courier font sized to
// the graph (a 25th of its height), black text on a transparent background.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

struct PlotterFrame {
    DrawRect area;   // the graph rectangle: on screen the pane's client rectangle 4 units down from its top
    int line;        // text height with its leading
    int text_height;
    int char_width;
};

// The return plotter's shadowed frame at (x, y), width by height: shadow strips 4 units wide below and right
// filled with `shadow` under a grey (125, 125, 125) outline, white and grey bevel lines, a black outline.
void draw_return_panel_frame(DrawSurface* surface, int x, int y, int width, int height, Colour shadow);

// On screen the graph rectangle loses 4 units at its top and the frame goes at (left + 2, top + 3), right - 9
// wide and bottom - 9 high, white inside, with its shadow in `shadow`; char_set passes to the font.
PlotterFrame start_plotter_drawing(DrawSurface* surface, DrawRect area, Colour background, int screen, Colour shadow,
                                   std::uint8_t pitch_and_family, std::uint8_t char_set);
