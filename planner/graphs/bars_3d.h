// Graphs drawn as 3-D bars: the plot area with room for the bars' depth, its back wall and grid, and the bars of
// one year staggered from the largest at the back to the smallest in front.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

// The extra right margin a single graph of `years` years needs so that its bars' depth fits beside the plot,
// in character widths (0 on a Summary panel or a printed quarter); leaves g_plot_left, g_plot_width and
// g_year_step as its last try set them.
int fit_axis_grid(int years, int label_width);

// The plot area of a 3-D bar graph of `years` years in g_graph_rect for labels `label_width` wide: sets g_plot_*,
// g_grid_step_height, g_year_step and g_zero_line_y. The labels' layout (`for_labels`) of a single graph on
// the screen leaves a line height more above the plot. A rectangle too small leaves a plot of no height or width.
void layout_3d_plot(int years, int label_width, bool for_labels);

// The y of the back wall's top edge, as the 3-D axes left it.
extern int32_t g_back_wall_top;

// How far bar j (0 the largest) of `count` stands back, and the depth of every bar, for a year `step` wide.
struct BarStagger {
    float offset;
    float depth;
};
BarStagger bar_stagger(int j, int count, int step);

// The bars of one year at x: values[order[j]] in colours[order[j]], largest first. `split_top` gives the top
// faces the split ramp (else a full ramp while the value is not below zero).
void draw_3d_bar_year(DrawSurface* s, int x, const float* values, const Colour* colours, const int* order, int count,
                      bool split_top);
