// The graph viewer's legends: a line per series with its colour box and label on a background of blanks,
// inside a shadowed frame at the plot's top right.
#pragma once
#include "plotters/plotter_layout.h"
#include "platform/drawing.h"

struct PlotterLegendLook {
    const Colour* colours;   // one per series
    int gradient_fill;       // colour boxes ramp from white to their colour
    int pad_blanks;          // blanks added to the background's width: 2 (Courier), 4 (Arial)
    int screen;              // the background in the button-face colour on screen, white on paper
};

// The legend of category series: left = graph right - widest label - 2 character widths - 14.
void draw_plotter_series_legend(DrawSurface* s, const PlotterGeometry& g, const PlotterLegendLook& look,
                                const char* const* labels, int count);
// The legend of named accounts, groups or classes: left = graph right - widest - 1.5 character widths - 24.
void draw_plotter_group_legend(DrawSurface* s, const PlotterGeometry& g, const PlotterLegendLook& look,
                               const char* const* labels, int count);
// The viewer's shadowed frame: a grey (125, 125, 125) shadow 4 units wide below and right when asked, white and
// grey bevel lines and a black outline.
void draw_plotter_shadowed_frame(DrawSurface* s, int x, int y, int width, int height, bool shadow);
// A colour box: flat with a black outline, or a ramp from white to the colour.
void draw_plotter_colour_box(DrawSurface* s, DrawRect box, Colour colour, int gradient_fill);
