// What the graph pane does with the pointer and the keys, apart from painting: the cursor year, the zoom band's
// range and its use, the switch to pies and back, the cycle of bar styles and the legend keys. The Windows pane
// feeds it positions and keys; it only changes state and tells what to repaint.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

// A plot's geometry as the painters left it.
struct PanelGeometry {
    int32_t plot_left, plot_bottom, plot_width, plot_height, grid_step_height, year_step;
};

extern PanelGeometry g_panel_geometry[3];   // Summary panels 1..3
extern float g_panel_axis_limits[3][2];     // their axis bottom and top, as scaled
extern int64_t g_panel_axis_range[3];       // and their axis range in whole units (billions too)
// The bottom and the range of the value axis of Summary panel 1..3, or of the single graph (0) as drawn last.
float axis_bottom_of(int panel);
float axis_range_of(int panel);
extern int32_t g_mouse_x, g_mouse_y;        // the last pointer position in pane units
extern int32_t g_cursor_year_row;           // the year the breakdown and the pie view show
extern int32_t g_legend_on_top, g_legend_hidden;
extern float g_zoom_axis_max;               // the top of a narrowed value axis
extern int32_t g_left_button_down, g_zoom_band_drawn, g_press_y;
extern int32_t g_band_x, g_band_y;          // the corner of the zoom band drawn last
extern int32_t g_style_just_cycled;

enum class PaneRepaint { none, pane, pane_erased };

// The geometry of Summary panel 1..3, or of the single plot for 0; null for any other number.
const PanelGeometry* plot_geometry(int panel, PanelGeometry* single);

// (x, y) lies in the plot of `p`: across the years shown, from the plot's top to its bottom.
bool point_in_plot(const PanelGeometry& p, int x, int y);

// The year row under g_mouse_x in the plot of `panel` (0 the single plot), then one year back (move 1) or on
// (move 2). A panel number outside 0..3 or a plot without year width leaves the row as it is.
void pick_cursor_year(int panel, int move);

// A left press at (x, y): the start of a drag.
void graph_left_press(int x, int y);
// A pointer move with the left button down over the plot of `panel` (0 single): the band's range, taken
// only while the graph is drawn as lines.
void graph_drag_to(int panel, int x, int y);
// The zoom band on the pane's own surface: the one drawn last is drawn again to take it away (by exclusive-or),
// then the band from the plot's left edge at the press height to x, down to the plot's bottom.
void draw_zoom_band(DrawSurface* window, int panel, int x);
// The release of a drag: narrows the year range to the band's, or keeps the years of a band within two of them
// (the value axis is still narrowed); the full range comes back when the range was narrowed already.
PaneRepaint graph_left_release();
// The release in the Summary view (`summary`) toggles: a release applies the band as above and the next one
// restores the full range; a drag pressed after such a release draws no band, and the press after that drag
// ends the toggle. Every release without Control (in either view) sets the toggle; one with Control leaves it.
PaneRepaint graph_left_release(bool summary, bool control);
extern int32_t g_summary_release_seen, g_summary_drag_blocked;
// The whole year range again.
void restore_full_year_range();
// The chosen range applied, or the full one back: a narrowed range is dropped; else a band's ages (in either
// order) narrow the years when they span more than two years within the plan, and only the value axis when
// not; no ages give the full range.
PaneRepaint apply_or_drop_zoom();
// A right press with Shift: the way back to the full range without a band (or the band's range while one is
// being dragged).
PaneRepaint graph_shift_right_press();

// True while the Reports viewer graphs columns of its report (it has named some).
bool report_columns_graphed();
// Left double clicks do nothing while report columns are graphed, or while a report-columns graph shows
// percentages.
bool left_double_click_ignored();
// The pointer's place kept, as a double click does before anything else (also over the breakdown, which
// ignores the click).
void keep_pointer(int x, int y);
// A left double click at (x, y) in the plot of `panel` (0 single): into the pie view of the year there, or out
// of it back to the graph it came from; nothing while left double clicks are ignored.
PaneRepaint graph_left_double_click(int panel, int x, int y, bool in_plot);
// A right double click at (x, y), kept as the pointer's place: lines, flat bars, 3-D bars and round again; fewer
// than three years give lines.
PaneRepaint graph_right_double_click(int x, int y);

// 1 after the pane took the focus, until the next plain left release repaints the main window for it.
extern int32_t g_focus_repaint;
// What a left release asks of the windows beside the pane's own repaints: the pane at once (3-D bars, whose
// read-out has no saved pixels), and the main window (after a plain release that clears the tips and markers of
// a flat graph, or for the focus). A release without Shift or Control also ends the pending focus repaint and
// the mark of a style just cycled.
struct LeftReleaseRepaints {
    bool pane_first;
    bool main_window;
};
LeftReleaseRepaints graph_left_release_repaints(bool shift, bool control);
// A key of a single graph: 'L' puts the legend on top or back (and shows a hidden one), 'N' hides it. Repeats
// of a held key do nothing.
PaneRepaint graph_key(int key, bool repeat);

// The plot under (x, y), inside its edges: Summary panel 1..3 in the Summary view, 0 for the single plot, -1 for
// none.
int plot_under_pointer(bool summary, int x, int y);
