// The small graphs of a printed page, drawn from the report table as last loaded: a line per value column, or
// every row's values as overlapping bars in one slot; column 0 labels the x axis.
#pragma once
#include "platform/drawing.h"

enum TableGraphLegend { TABLE_LEGEND_NONE = 0, TABLE_LEGEND_RIGHT = 1, TABLE_LEGEND_BELOW = 2 };

// (x, y) is the left end of the x axis, w and h the plot's size in device units; the page's character width
// g_page_char_width and line height g_page_line_height size the labels. A table without rows, or a plot of no
// width, draws nothing.
void draw_report_line_graph(DrawSurface* surface, int x, int y, int w, int h, const char* title, int legend);
void draw_report_bar_graph(DrawSurface* surface, int x, int y, int w, int h, const char* title, int legend);

// The x-label stride for r rows of labels `chars` characters c wide on width w: 1, 3, 5, ... while halving the
// count, until the labels fit.
int table_graph_label_stride(int r, int chars, int c, int w);

// The positions of legend-2 entries: entry t of n goes to column `out_column[t]` and line `out_line[t]`
// (four entries a column).
void table_graph_legend_places(int n, int* out_column, int* out_line);
