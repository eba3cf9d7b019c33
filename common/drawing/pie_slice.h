// A pie slice drawn as rings that fade from its rim colour towards its centre, pulled out with its gap and
// drop shadow when it is the chosen slice.
#pragma once
#include "platform/drawing.h"

// One full turn, the figure the slices' angles are measured with.
constexpr double PIE_FULL_TURN = 6.28318;

struct PieChart {
    const float* cumulative;  // running sums: entry 0 is 0, entry k + 1 adds slice k
    int selected_slice;       // the slice drawn pulled out, -1 for none
    int explode_offset;       // how far it is pulled out
    bool on_printer;          // the shadow lies 40 units off on paper, 4 on the screen
};

// The point at `angle` (radians, clockwise on the screen from 3 o'clock) on the circle of `radius` about
// (cx, cy), truncated toward zero.
DrawPoint pie_point(int cx, int cy, double angle, int radius);

// Slice `slice` of the pie whose total is cumulative[total_index], as rings from `radius` in to 11, coloured
// from `start` at the rim towards `target`. Nothing for an empty slice, a total of 10 or less, or a radius of 10
// or less. The only non-empty slice (nonempty_count 1, slice == only_slice) is a full disc.
void draw_pie_slice(DrawSurface* s, const PieChart& pie, int cx, int cy, int radius, int slice, int total_index,
                    int nonempty_count, int only_slice, Colour target, Colour start);
