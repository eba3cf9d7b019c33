// Where a graph's plot lies in its rectangle and how its value axis is scaled: the geometry the axes, the
// series painters and the pointer code share.
#pragma once
#include "planner/model/graph_tab_state.h"
#include "platform/drawing.h"

#include <cstdint>

// The scale of the current graph's value axis.
extern float g_axis_min;         // the value at the bottom of the axis
extern float g_axis_max;         // the data maximum, then the value of the top label drawn
extern float g_axis_range;       // the axis height in value units
extern float g_axis_step;        // the value of one of the ten grid steps
extern float g_last_axis_range;  // the range compute_axis_scale set last (the printed table graphs divide by it)

// The rectangle of the current graph and the metrics of its font (whole, as the titles took them, and the line
// height and character width from them).
extern DrawRect g_graph_rect;
extern TextMetrics g_graph_text_metrics;
extern int32_t g_line_height;
extern int32_t g_char_width;
// 1..4 while a printed quarter is drawn, else 0 (g_panel_selector tells the Summary panel on the screen).
extern int32_t g_print_panel;
extern int32_t g_graph_on_printer;
extern int32_t g_graph_page_mode;
// 1 while the current graph alone is printed: outside page mode its value labels stand two characters further
// left of the plot.
extern int32_t g_current_graph_printing;

// The plot area (its top is bottom - height) and its grid.
extern int32_t g_plot_left;
extern int32_t g_plot_bottom;
extern int32_t g_plot_width;
extern int32_t g_plot_height;
extern int32_t g_grid_step_height;
extern int32_t g_year_step;
extern int32_t g_zero_line_y;

constexpr float BAR_DEPTH_FACTOR = 1.3f;

// The axis for data from *min to *max: the bottom into *min and the step into *step; g_axis_range and
// g_last_axis_range take the range. *max is only read. Not rounded while the year range is narrowed.
void compute_axis_scale(float* min, float* max, float* step);
// The axis of a narrowed year range: 0 to *max in ten steps; g_last_axis_range is left alone.
void scale_axis_from_max(float* min, float* max, float* step);

// The gap between the Summary panels, across and down.
constexpr int32_t SUMMARY_PANEL_GAP = 6;
extern const int32_t g_panel_gap_y;

// The rectangle of Summary panel 1..3 in a pane of width x height (panel 4, the breakdown, bottom left).
DrawRect summary_panel_rect(int panel, int width, int height);

// The plot area of a line or flat-bar graph of `years` years in g_graph_rect, for labels measured
// `label_width` wide: sets g_plot_*, g_grid_step_height, g_year_step and g_zero_line_y. A rectangle too small
// for a plot leaves a plot of no height or width; a year count below 1 counts as 1.
void layout_line_plot(int years, int label_width);

// The y of value v on the current plot (the zero line for an axis of no range).
int plot_y_of_value(float v);
