// The graph viewer's series painters: a series as a line, and the series of each year as flat or 3-D bars that
// stand at the same place, the largest behind.
#pragma once
#include "plotters/plotter_layout.h"
#include "platform/drawing.h"

// values[k * stride + row] is series k in year row `row`.
struct PlotterSeriesValues {
    const float* values;
    int stride;
    int count;
    const Colour* colours;   // one per series
};

// Series k as a line through rows 0 .. years - 1, `width` units wide: a row that is 0 like the one before, or whose
// point lies on the zero line like the one before, moves the pen without drawing.
void draw_plotter_series_line(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v, int k,
                              int width);
// Each year's values as bars from the zero line, one year width wide, sorted by size with the largest drawn first
// (behind); outlined with a solid fill, or (gradient) ramped from white over their first half.
void draw_plotter_flat_bars(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v,
                            int gradient_fill);
// The same as 3-D bars: bar j (0 the largest) of M stands (M - j - 1) x 1.3 / M year widths back and is
// 1.3 / M year widths deep, with a front, a side and a top face. `category` ramps a top face that is not below
// zero the other way (from its colour to white over its whole width).
void draw_plotter_3d_bars(DrawSurface* s, const PlotterGeometry& g, const PlotterSeriesValues& v, int gradient_fill,
                          bool category);

// The pen width of a category series line: level + 2 on screen, 2 x level + 4 in the preview, 10 x level + 8 on
// the printer; of an account line 2, or 4 on the printer.
int plotter_category_pen_width(int level, int screen, int preview);
int plotter_account_pen_width(int screen, int preview);
