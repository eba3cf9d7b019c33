// Rectangles of printed pages: the banding fill and the box outline.
#pragma once
#include "platform/drawing.h"

// Fills the rectangle with the colour; with widen 1 the fill reaches 50 device units past its right edge.
void fill_rect_widened(DrawSurface* surface, DrawRect rect, Colour colour, int widen);

// Outlines the rectangle with a solid pen of the width and colour (with widen 1 the right edge is 50 units
// further right): down the left side, along the bottom, up the right side, back along the top. The surface's
// pen is given back afterwards.
void draw_rect_outline(DrawSurface* surface, int left, int top, int right, int bottom, int widen, int width,
                       Colour colour);
