// The axes of a planner graph: the plot laid out in its rectangle, the axes, grid and ticks, and the value and
// year labels; line and flat-bar graphs in one way, 3-D bar graphs (with their staggered back wall) in another.
// What they leave in the plot globals is what the series painters draw into and the pointer measures against.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

// The tick lengths of the last axes drawn: 16 on a printer, else 4.
extern int32_t g_y_tick_length;
extern int32_t g_x_tick_length;

// A line or flat-bar graph of n shown years: lays out the plot, draws the zero line, the y axis and (unless
// no_grid) the grid, the year lines and the ticks; a Summary panel keeps its geometry for the pointer.
void draw_x_axis_for_lines(DrawSurface* s, int n, int no_grid);
// The value labels of the y axis and the year or age labels under the plot laid out above.
void draw_y_axis_labels(DrawSurface* s);
// A 3-D bar graph's labels, on its own layout of the plot (a single graph on the screen keeps a line height
// more room above than the grid does); the axes follow in draw_x_axis_for_bars.
void layout_plot_area(DrawSurface* s);
// A 3-D bar graph of n shown years: the plot the painters draw into, its zero line, y axis, the back wall's edge
// and grid shifted back by the bars' depth, and the ticks.
void draw_x_axis_for_bars(DrawSurface* s, int n);

// The whole start age of the plan, 0 for one that is no age.
int graph_start_age();
