// The graph pane's pointer, zoom, double clicks and legend keys.
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/graphs/graph_pointer.h"
#include "planner/graphs/graph_readout.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/display_state.h"
#include "tests/graph_state_keeper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A single graph of 40 years from age 60 (end age 99): plot from x 100, 10 units a year, y 50..450.
struct SingleGraph {
    GraphStateKeeper keeper;
    int32_t saved_year_row = g_year_row;
    float saved_end = g_scenario_settings.end_age;
    SingleGraph() {
        g_scenario_settings.start_age = 60;
        g_scenario_settings.end_age = 99;
        for (int r = 0; r < 40; ++r) g_year_summary[r].age = 60.0f + r;
        g_year_row = 39;
        g_graph_year_count = 40;
        g_first_year_row = 0;
        g_panel_selector = 0;
        g_pane_graph_kind = g_pie_source_kind = 1;
        g_line_graph = 1;
        g_bar_style = 0;
        g_plot_left = 100;
        g_plot_bottom = 450;
        g_plot_height = 400;
        g_plot_width = 400;
        g_year_step = 10;
        g_axis_min = 0;
        g_axis_range = 20000;
        g_year_range_zoomed = g_zoom_from_age = g_zoom_to_age = 0;
        g_legend_on_top = g_legend_hidden = 0;
    }
    ~SingleGraph() {
        for (int r = 0; r < 40; ++r) g_year_summary[r].age = 0;
        g_year_row = saved_year_row;
        g_scenario_settings.end_age = saved_end;
        g_year_range_zoomed = g_zoom_from_age = g_zoom_to_age = 0;
        g_panel_selector = 0;
    }
};

}  // namespace

TEST(GraphPointer, CursorYearUnderThePointer) {
    SingleGraph graph;
    struct {
        int x, move, row;
    } cases[] = {{100, 0, 0}, {109, 0, 0}, {110, 0, 1}, {255, 0, 15}, {255, 1, 14}, {255, 2, 16}};
    for (const auto& c : cases) {
        g_mouse_x = c.x;
        pick_cursor_year(0, c.move);
        EXPECT_EQ(g_cursor_year_row, c.row) << c.x << " move " << c.move;
    }
    g_cursor_year_row = 7;
    g_year_step = 0;
    pick_cursor_year(0, 0);
    EXPECT_EQ(g_cursor_year_row, 7) << "a plot without year width keeps the row";
    pick_cursor_year(5, 0);
    EXPECT_EQ(g_cursor_year_row, 7);
}

TEST(GraphPointer, DragNarrowsTheYearsAndTheValues) {
    SingleGraph graph;
    graph_left_press(150, 250);
    graph_drag_to(0, 300, 260);
    EXPECT_EQ(g_zoom_from_age, 60);
    EXPECT_EQ(g_zoom_to_age, 80) << "row 20 under the pointer";
    EXPECT_FLOAT_EQ(g_zoom_axis_max, 10000) << "the press lies half-way up the plot";
    EXPECT_EQ(graph_left_release(), PaneRepaint::pane);
    EXPECT_EQ(g_year_range_zoomed, 1);
    EXPECT_FLOAT_EQ(g_graph_year_count, 21);
    EXPECT_EQ(g_first_year_row, 0);
    EXPECT_EQ(g_zoom_from_age, 0);

    // A band over a narrowed graph gives the whole range back.
    graph_left_press(150, 250);
    graph_drag_to(0, 200, 250);
    graph_left_release();
    EXPECT_EQ(g_year_range_zoomed, 0);
    EXPECT_FLOAT_EQ(g_graph_year_count, 39);
}

TEST(GraphPointer, BandWithinTwoYearsKeepsTheYears) {
    SingleGraph graph;
    graph_left_press(100, 50);
    graph_drag_to(0, 105, 60);
    EXPECT_EQ(g_zoom_to_age, 60);
    graph_left_release();
    EXPECT_EQ(g_year_range_zoomed, 1) << "the value axis is narrowed";
    EXPECT_FLOAT_EQ(g_graph_year_count, 40) << "the years stay";
    EXPECT_FLOAT_EQ(g_zoom_axis_max, 20000);

    SingleGraph bars;
    g_line_graph = 0;
    graph_left_press(150, 250);
    graph_drag_to(0, 300, 260);
    EXPECT_EQ(graph_left_release(), PaneRepaint::none) << "a drag on bars draws no band";
    EXPECT_EQ(g_year_range_zoomed, 0);

    SingleGraph flat;
    g_plot_height = 0;
    graph_left_press(150, 250);
    graph_drag_to(0, 300, 260);
    EXPECT_TRUE(std::isfinite(g_zoom_axis_max)) << "a plot of no height divides by nothing";
}

// Shift with a right press is the way back from a narrowed range without drawing a band; during a drag it
// applies the band's range as a release would, and without a range or a band it leaves the full range.
TEST(GraphPointer, ShiftRightPressAppliesOrDropsTheRange) {
    SingleGraph graph;
    graph_left_press(150, 250);
    graph_drag_to(0, 300, 260);
    graph_left_release();
    ASSERT_EQ(g_year_range_zoomed, 1);
    g_summary_release_seen = 1;
    EXPECT_EQ(graph_shift_right_press(), PaneRepaint::pane);
    EXPECT_EQ(g_year_range_zoomed, 0);
    EXPECT_EQ(g_first_year_row, 0);
    EXPECT_FLOAT_EQ(g_graph_year_count, 39);
    EXPECT_EQ(g_summary_release_seen, 0) << "a right press ends the Summary view's release toggle";

    // Ages 60 to 80 chosen by a band still being dragged: the years 60..80 are shown.
    graph_left_press(150, 250);
    graph_drag_to(0, 300, 260);
    EXPECT_EQ(graph_shift_right_press(), PaneRepaint::pane);
    EXPECT_EQ(g_year_range_zoomed, 1);
    EXPECT_FLOAT_EQ(g_graph_year_count, 21);
    EXPECT_EQ(g_zoom_from_age, 0);

    EXPECT_EQ(graph_shift_right_press(), PaneRepaint::pane);
    EXPECT_EQ(graph_shift_right_press(), PaneRepaint::pane);
    EXPECT_EQ(g_year_range_zoomed, 0) << "without a range, the full range stays";
    EXPECT_FLOAT_EQ(g_graph_year_count, 39);
    g_left_button_down = g_zoom_band_drawn = 0;
}

TEST(GraphPointer, DoubleClicksToggleThePies) {
    SingleGraph graph;
    g_panel_selector = 0;
    g_pointer_target = 100;
    EXPECT_EQ(graph_left_double_click(0, 255, 200, true), PaneRepaint::pane);
    EXPECT_EQ(g_pane_graph_kind, 6);
    EXPECT_EQ(g_pie_source_kind, 1);
    EXPECT_EQ(g_cursor_year_row, 15);
    EXPECT_EQ(g_pointer_target, 1) << "the single pie is under the pointer";
    EXPECT_EQ(graph_left_double_click(0, 10, 10, false), PaneRepaint::pane);
    EXPECT_EQ(g_pane_graph_kind, 1);
    EXPECT_EQ(g_pointer_target, 0);
    EXPECT_EQ(graph_left_double_click(0, 10, 10, false), PaneRepaint::none) << "outside the plot nothing changes";
}

TEST(GraphPointer, DoubleClicksLeaveAReportsColumnsAlone) {
    SingleGraph graph;
    const int32_t percent = g_percent_mode;
    const struct {
        int32_t names, columns_graph, percent;
        bool ignored;
    } cases[] = {
        {0, 0, 0, false},
        {0, 0, 1, false},  // a percent report without a graph of its columns
        {0, 1, 0, false},
        {1, 1, 0, true},   // the viewer graphs columns it named
        {0, 1, 1, true},   // a report-columns graph of percentages
    };
    for (const auto& c : cases) {
        g_report_graph_name_count = c.names;
        g_report_columns_graph = c.columns_graph;
        g_percent_mode = c.percent;
        g_pane_graph_kind = 1;
        EXPECT_EQ(left_double_click_ignored(), c.ignored) << c.names << c.columns_graph << c.percent;
        EXPECT_EQ(graph_left_double_click(0, 255, 200, true), c.ignored ? PaneRepaint::none : PaneRepaint::pane);
        EXPECT_EQ(g_pane_graph_kind, c.ignored ? 1 : 6) << c.names << c.columns_graph << c.percent;
    }
    g_report_graph_name_count = g_report_columns_graph = 0;
    g_percent_mode = percent;
}

TEST(GraphPointer, RightDoubleClickCyclesTheStyle) {
    SingleGraph graph;
    const int styles[] = {1, 2, 0, 1};
    for (int expected : styles) {
        graph_right_double_click(0, 0);
        EXPECT_EQ(g_bar_style, expected);
        EXPECT_EQ(g_line_graph, expected == 0 ? 1 : 0);
    }
    g_graph_year_count = 2;
    graph_right_double_click(0, 0);
    EXPECT_EQ(g_bar_style, 0) << "fewer than three years give lines";
    EXPECT_EQ(g_line_graph, 1);
}

// The place of a right double click is kept as the pointer's.
TEST(GraphPointer, RightDoubleClickKeepsThePointer) {
    SingleGraph graph;
    graph_right_double_click(123, 45);
    EXPECT_EQ(g_mouse_x, 123);
    EXPECT_EQ(g_mouse_y, 45);
}

// What a left release repaints beside the pane's own: the pane first for 3-D bars; the main window after a
// plain release on flat graphs, and after the pane took the focus; Control asks for neither.
TEST(GraphPointer, LeftReleaseRepaintsTheWindowsItMust) {
    SingleGraph graph;
    const int32_t style = g_bar_style;
    struct Case {
        int bar_style;
        bool shift, control, focus;
        bool pane_first, main_window, focus_after, cycled_after;
    } cases[] = {
        {0, false, false, false, false, true, false, false},
        {2, false, false, false, true, false, false, false},
        {2, false, false, true, true, true, false, false},  // the focus repaint is done once
        {2, true, false, true, true, false, true, true},    // a Shift release keeps both marks
        {0, false, true, true, false, false, true, true},   // Control: nothing more
    };
    for (const Case& c : cases) {
        g_bar_style = c.bar_style;
        g_focus_repaint = c.focus ? 1 : 0;
        g_style_just_cycled = 1;
        const LeftReleaseRepaints r = graph_left_release_repaints(c.shift, c.control);
        EXPECT_EQ(r.pane_first, c.pane_first) << c.bar_style << c.shift << c.control << c.focus;
        EXPECT_EQ(r.main_window, c.main_window) << c.bar_style << c.shift << c.control << c.focus;
        EXPECT_EQ(g_focus_repaint != 0, c.focus_after && c.focus) << c.bar_style << c.shift << c.control;
        EXPECT_EQ(g_style_just_cycled != 0, c.cycled_after) << c.bar_style << c.shift << c.control;
    }
    g_bar_style = style;
    g_focus_repaint = g_style_just_cycled = 0;
}

TEST(GraphPointer, LegendKeys) {
    SingleGraph graph;
    EXPECT_EQ(graph_key('L', true), PaneRepaint::none) << "a repeat does nothing";
    EXPECT_EQ(g_legend_on_top, 0);
    graph_key('L', false);
    EXPECT_EQ(g_legend_on_top, 1);
    graph_key('L', false);
    EXPECT_EQ(g_legend_on_top, 0);
    EXPECT_EQ(graph_key('N', false), PaneRepaint::pane_erased);
    EXPECT_EQ(g_legend_hidden, 1);
    EXPECT_EQ(graph_key('N', false), PaneRepaint::none);
    graph_key('L', false);
    EXPECT_EQ(g_legend_hidden, 0);
    EXPECT_EQ(g_legend_on_top, 0);
}

TEST(GraphPointer, PlotUnderThePointer) {
    SingleGraph graph;
    g_panel_geometry[0] = g_panel_geometry[2] = {};
    g_panel_geometry[1] = {450, 250, 300, 200, 20, 7};
    struct {
        bool summary;
        int x, y, plot;
    } cases[] = {{false, 101, 449, 0}, {false, 499, 51, 0}, {false, 99, 200, -1}, {false, 200, 451, -1},
                 {false, 100, 449, -1}, {false, 499, 450, -1},
                 {true, 451, 100, 2},  {true, 751, 100, -1}, {true, 200, 200, -1},
                 // The edges of the plot are outside it: left, right, top and bottom.
                 {true, 450, 100, -1}, {true, 750, 100, -1}, {true, 500, 50, -1},  {true, 500, 250, -1}};
    for (const auto& c : cases) EXPECT_EQ(plot_under_pointer(c.summary, c.x, c.y), c.plot) << c.x << "," << c.y;
    g_panel_geometry[1] = {};
}
