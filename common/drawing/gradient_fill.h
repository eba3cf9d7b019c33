// Colour ramps over rectangles and over any polygon: the shaded look of bars, legend boxes and 3-D faces.
#pragma once
#include "platform/drawing.h"

// a x b / c in 64 bits, rounded to the nearest integer with halves away from zero; -1 when c is 0.
int mul_div(int a, int b, int c);

// The colour i/n of the way from `from` to `to`, each channel ramped on its own (n 0 gives `from`).
Colour ramp_colour(Colour from, Colour to, int i, int n);

// A linear ramp over the rectangle from its left edge (`from`) to its right edge (`to`), or from top to bottom
// when `vertical`. A rectangle one unit across is `from`; an empty one is left filled with `to`. A rectangle
// given upside down (top below bottom, right left of left) is filled between its edges all the same.
void fill_rect_gradient(DrawSurface* s, DrawRect r, Colour from, Colour to, bool vertical);

// The first half of the rectangle ramped from `from` to `to`, the second half solid `to`.
void fill_split_gradient(DrawSurface* s, DrawRect r, Colour from, Colour to, bool vertical);

enum class RegionRamp { split, full };

// Fills exactly the polygon with a horizontal ramp laid over its bounding box; the pixels outside it stay.
void fill_region_gradient(DrawSurface* s, const DrawPoint* points, int count, Colour from, Colour to,
                          RegionRamp ramp);
