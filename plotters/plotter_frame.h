// What the plotters' painters do first: the shadowed frame of a pane on screen, and the Courier font sized to
// the graph (a 25th of its height), black text on a transparent background.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

struct PlotterFrame {
    DrawRect area;   // where the graph goes, inside the frame on screen
    int line;        // text height with its leading
    int char_width;
};

// shadow and outline are the frame's colours (on screen only); char_set passes to the font.
PlotterFrame start_plotter_drawing(DrawSurface* surface, DrawRect area, Colour background, int screen, Colour shadow,
                                   Colour outline, std::uint8_t pitch_and_family, std::uint8_t char_set);
