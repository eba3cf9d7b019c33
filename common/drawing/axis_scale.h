// The scale of a graph's value axis: a range that holds 0 and the data, ten grid steps, a grid line on 0;
// and the label strides that keep the axis labels from running into each other.
#pragma once

struct AxisScale {
    float bottom;  // the value at the bottom of the axis
    float range;   // the axis height in value units: the top is bottom + range
    float step;    // the value of one of the ten grid steps
};

// The axis for data from `minimum` to `maximum`. The top is raised to a round figure (not while `zoomed`,
// where it is only the leading digit times its decade raised past the maximum), a negative bottom is lowered to
// the minimum's rounded figure and then shifted so that a grid line lies on 0, and the range grows to the next
// round figure while that shift would leave the top below the maximum. Values that are not finite count as 0;
// the range never exceeds the largest float.
AxisScale compute_axis_values(float minimum, float maximum, bool zoomed);

// How the top estimate and the range are taken: the maximum's leading value times `top_digits` (11, or 10 for
// the zoomed form) truncated, times its decade, and with `top_tenth_more` once more times 1.1 (the graph
// viewer's form); the range rounded to a round figure only with `round_range`.
struct AxisRule {
    int top_digits;
    bool top_tenth_more;
    bool round_range;
};
AxisScale compute_axis_values_by(float minimum, float maximum, AxisRule rule);

// The axis of a zoomed graph: 0 to `maximum` in ten equal steps (a range of 1 when the maximum is 0 or not
// finite).
AxisScale scale_axis_values_from_max(float maximum);

// Which of the eleven grid values get a label when a plot `plot_height` high holds lines `line_height` high:
// every b-th one, b from 1 to 5 (5 also for a plot of no height).
int y_label_stride(int plot_height, int line_height);

// Which year rows get a label when `years` labels of `characters_per_label` characters `char_width` wide
// share `plot_width`: every s-th, s odd (1, 3, 5, ...).
int x_label_stride(int years, int characters_per_label, int char_width, int plot_width);
