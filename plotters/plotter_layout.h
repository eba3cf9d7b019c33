// The graph viewer's plot layout: the scale of its value axis, the titles and captions, the axes with their
// grid and ticks (flat or with the depth of 3-D bars) and the axis labels, all in one geometry record that the
// series painters, the legends and the pane's pointer read.
#pragma once
#include "common/drawing/axis_scale.h"
#include "platform/drawing.h"

#include <cstdint>

// Where the graph lies on its surface and how its value axis is scaled.
struct PlotterGeometry {
    DrawRect graph;        // the graph rectangle
    int line;              // text height plus external leading
    int text_height;
    int char_width;
    int printer;           // 1 on a printer page: 16-unit ticks
    AxisScale scale;
    int plot_left, plot_bottom, plot_width, plot_height, grid_step, year_width;
    int years;
    int zero_y;            // the y of the value 0
    int tick;              // 16 on the printer, 4 elsewhere
    int wall_top;          // the top grid line of the 3-D axes (the printed legend starts there)
    int legend_top;
};

// The viewer's axis: the planner's scale with its top estimate raised by a tenth more.
AxisScale compute_plotter_axis_scale(float minimum, float maximum);

// A y label of value v as the axis draws it: money without cents ("$2,000", "-$3,000"); false for a label the
// axis leaves out (0, whose text is too short). `full` gets the text before the cents are cut.
bool plotter_axis_label(float v, char* label, int size, char* full = nullptr, int full_size = 0);

// The height of y(v) on the plot: trunc(bottom - (v - axis bottom) / range x height), held far inside an int.
int plotter_y_of(const PlotterGeometry& g, float v);
// The x of year row r: the left edge of its bar, or its point on a line.
inline int plotter_x_of(const PlotterGeometry& g, int r) { return g.plot_left + r * g.year_width; }

// The widest y label the axis draws (15 when there is none), for the plot's left edge.
int measure_plotter_axis_label_width(DrawSurface* s, const PlotterGeometry& g);

// Starts the geometry of a graph in `graph` on surface s with its scale: the metrics of the current font, the
// plot height (graph height - 8 lines, a multiple of 10), the plot left after the labels, the plot width as a
// whole number of year widths.
PlotterGeometry lay_out_plotter_plot(DrawSurface* s, DrawRect graph, int printer, AxisScale scale, int years);

// The heading (centred at the top, on the printer only, never on a pie), the value note and the three caption
// lines: centred 4, 3, 2 and 1 lines above the graph's bottom and 9 units higher, or on a pie left-aligned 8
// units in and 10 units higher.
void draw_plotter_titles(DrawSurface* s, const PlotterGeometry& g, const char* heading, const char* value_note,
                         const char (*captions)[264], bool pie);

// Lines and flat bars: the plot bottom 6 lines above the graph's bottom, the zero line and the y axis black 2
// wide, 11 grey grid lines with black ticks on the y axis, a grey line per year with a black tick on the zero line.
void draw_plotter_x_axis_for_lines(DrawSurface* s, PlotterGeometry& g);
// 3-D bars: the plot bottom 5 lines above the graph's bottom, the width (and by as much the height) narrowed so
// that the depth fits, the grid drawn back by the depth (1.3 year widths) with its connectors; wall_top keeps the
// top grid line.
void draw_plotter_x_axis_for_bars(DrawSurface* s, PlotterGeometry& g);
// Narrows the plot width a character width at a time (at most 40 times) until the depth of 3-D bars fits inside
// the graph's right edge less 2 character widths; returns the narrowing.
int fit_plotter_axis_grid(PlotterGeometry& g);
// The y labels (every s-th grid line as the plot's height allows), the x labels (ages, or calendar years in
// year mode, thinned while they do not fit), the baseline and a line from it to the zero line at each labelled
// year. ages holds the year rows' whole ages.
void draw_plotter_axis_labels(DrawSurface* s, const PlotterGeometry& g, const int* ages, int year_mode,
                              int birth_year, int birthday_ahead);
