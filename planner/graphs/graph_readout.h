// What the pointer reads off the graph pane: the hover targets and cursor, the value labels of a left press
// (plot values, breakdown rows, pie slices; Shift sums, Control pins a tip on a pie), their removal on the
// release, and the right press that drills into one account class or group.
#pragma once
#include "planner/graphs/graph_pointer.h"
#include "platform/drawing.h"

#include <cstdint>

constexpr int VALUE_TIP_LIMIT = 20;
constexpr int VALUE_TIP_TEXT_SIZE = 80;

// A value tip pinned on a pie: its place relative to the pie's centre (scaled with the radius it was pinned on)
// and its two lines.
struct ValueTip {
    int32_t in_use;
    int32_t dx, dy, radius;
    int32_t panel;  // the pie it was pinned on: 0 the single pie, 1..3 a Summary panel's
    Colour frame_colour;
    char line1[VALUE_TIP_TEXT_SIZE];
    char line2[VALUE_TIP_TEXT_SIZE];
};
extern ValueTip g_value_tips[VALUE_TIP_LIMIT];
extern int32_t g_value_tip_count;

constexpr int EXPLODED_SLICE_LIMIT = 10;
// The slices of the single pie the user pulled out with Control (1) or not (-1).
extern int32_t g_exploded_slices[EXPLODED_SLICE_LIMIT];

extern int32_t g_pointer_target;   // 0 a plot, 1 a pie, 2 the legend, 100 none
extern int32_t g_breakdown_hover;  // 1 over the breakdown's lines in the plot view, 2 in the pie view
extern float g_readout_sum;        // the running sum of Shift presses
extern int32_t g_readout_shown;

// unchanged: the move was ignored and the cursor stays as it was.
enum class PaneCursor { arrow, cross, unchanged };
enum class PaneAction { none, start_plotter };

// A pointer move: the target under (x, y), the active Summary panel and, with the left button down over a line
// graph, the zoom band (drawn on `window` when there is one). Returns the cursor shape.
PaneCursor graph_pointer_move(bool summary, int x, int y, bool left_down, DrawSurface* window = nullptr);

// A left press: the drag starts, and the value under the pointer is drawn as a label on `window` (the pane's
// own surface). Sets *breakdown_changed when the breakdown is to show the clicked year.
// A plain press first puts pulled-out slices back (and does nothing more, answering a repaint); on the single
// pie's legend a press reads that slice and, with Control, pulls it out.
PaneRepaint graph_readout_press(DrawSurface* window, bool summary, int x, int y, bool shift, bool control,
                                bool* breakdown_changed);
// The release's part of the read-out: the label's pixels come back (or the pane is to be repainted); pinned tips
// are dropped by a plain release.
PaneRepaint graph_readout_release(DrawSurface* window, bool shift, bool control);

// A right press without Shift: chooses g_plot_account_class from the breakdown line, pie slice or legend line
// under the pointer (start_plotter: the graph viewer is to show it); on a single flat graph it labels on
// `window` the events of the year under the pointer. Nothing on the pie of report columns.
PaneAction graph_right_press(DrawSurface* window, bool summary, int x, int y);
// A right release: the event labels and pinned tips go (the pane is to be repainted); as a left release while
// the bars are 3-D. Nothing with Control, nor on the pie of report columns.
PaneRepaint graph_right_release(DrawSurface* window, bool control);

// (x, y) lies on the breakdown's lines (double clicks there are ignored).
bool over_breakdown(int x, int y);
// Drops the pinned tips and the event labels (double clicks and releases do).
void clear_pointer_labels();

// The money text of a read-out: "$1,234.50", "-$1,234.50" for a negative value; in percent mode a report
// cell's text ("1,234.50%").
void format_readout_money(float v, char* text, std::size_t size);
// Drops every pinned tip.
void clear_value_tips();
// Draws the slices pulled out of the single pie, on paper (the pointer pulls them out on the screen).
void draw_exploded_slices(DrawSurface* s, int cx, int cy, int radius, int colour_offset);
// Draws the tips pinned on the pie of `panel` (0 the single pie, 1..3 a Summary panel's) about (cx, cy) of
// `radius`.
void draw_pinned_tips(DrawSurface* s, int cx, int cy, int radius, int panel);
