// The line and bar graphs of the printed schedule: every data column over the rows, column 0 labelling the x axis.
#pragma once
#include "platform/drawing.h"

// (x, y) is the lower left corner of the plot, width and height its size. A table without rows draws the axes
// only.
void draw_schedule_line_graph(DrawSurface* surface, int x, int y, int width, int height, const char* caption,
                              int legend);
void draw_schedule_bar_graph(DrawSurface* surface, int x, int y, int width, int height, const char* caption,
                             int legend);
