// What the pointer reads off the graph pane: plot values, breakdown lines, pie slices, the drill-down class and
// the cursor keys of the Summary view.
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/graphs/graph_arrow_keys.h"
#include "planner/graphs/graph_legends.h"
#include "planner/graphs/graph_panels.h"
#include "planner/graphs/graph_readout.h"
#include "planner/model/graph_state.h"
#include "planner/graphs/pie_readout.h"
#include "planner/graphs/plot_layout.h"
#include "planner/graphs/year_breakdown.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_colours.h"
#include "tests/graph_state_keeper.h"
#include "tests/test_support.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A Summary view of 40 years from 60 painted at 800 x 600; net worth rising by 10,000 a year.
struct PaintedSummary {
    KeptGlobals kept;   // the category totals by age, as the last run left them
    GraphStateKeeper keeper;
    int32_t saved_year_row = g_year_row, active = g_active_panel, cursor = g_cursor_year_row;
    float end_age = g_scenario_settings.end_age;
    DrawSurface* pane = make_recording_surface(800, 600, 96);
    PaintedSummary(int kind = 1) {
        for (float* by_age : {g_investment_by_age, g_tax_free_by_age, g_retirement_by_age, g_assets_by_age,
                              g_equity_by_age, g_liabilities_by_age}) {
            kept.keep_bytes(by_age, sizeof g_investment_by_age);
            std::memset(by_age, 0, sizeof g_investment_by_age);
        }
        std::memset(g_year_summary, 0, sizeof g_year_summary);
        std::memcpy(g_graph_colours, g_default_graph_colours, sizeof g_graph_colours);
        set_currency(CURRENCY_DOLLARS);
        g_scenario_settings.start_age = 60;
        g_scenario_settings.end_age = 99;
        for (int r = 0; r < 40; ++r) {
            YearSummaryRecord& y = g_year_summary[r];
            y.age = 60.0f + r;
            y.investment_total = 6000.0f * (r + 1);
            y.retirement_total = 4000.0f * (r + 1);
            y.net_worth = 10000.0f * (r + 1);
            y.total_incoming = y.deposits = 1000;
            y.total_outgoing = y.withdrawals = 800;
        }
        g_investment_by_age[60] = 300;
        g_tax_free_by_age[60] = 100;
        g_year_row = 39;
        g_first_year_row = 0;
        g_graph_year_count = 40;
        g_line_graph = 1;
        g_bar_style = 0;
        g_cursor_year_row = 0;
        g_active_panel = 1;
        g_pane_graph_kind = kind;
        paint_graph_pane(pane, 800, 600, 0);
        clear_recording(pane);
    }
    ~PaintedSummary() {
        free_draw_surface(pane);
        g_investment_by_age[60] = g_tax_free_by_age[60] = 0;
        std::memset(g_year_summary, 0, sizeof g_year_summary);
        g_year_row = saved_year_row;
        g_active_panel = active;
        g_cursor_year_row = cursor;
        g_scenario_settings.end_age = end_age;
        g_readout_sum = 0;
        clear_value_tips();
    }
    std::string text() const { return recording_text(pane); }
};

}  // namespace

TEST(GraphReadout, MoneyTextOfAReadout) {
    set_currency(CURRENCY_DOLLARS);
    const struct {
        float v;
        const char* text;
    } cases[] = {{-1234.5f, "-$1,234.50"}, {1234567.0f, "$1,234,567.00"}, {0.0f, "0"}, {3e38f, nullptr}};
    for (const auto& c : cases) {
        char text[72];
        format_readout_money(c.v, text, sizeof text);
        if (c.text) EXPECT_STREQ(text, c.text);
        else EXPECT_GT(std::strlen(text), 40u) << "the largest amounts keep every digit: " << text;
    }
}

TEST(GraphReadout, MoneyTextInPercentModeIsAReportCell) {
    set_currency(CURRENCY_DOLLARS);
    const int32_t saved = g_percent_mode;
    g_percent_mode = 1;
    const struct {
        float v;
        const char* text;
    } cases[] = {{1234.5f, "1,234.50%"}, {-1234.5f, "-1,234.50%"}, {0.0f, "0.00%"}, {12.25f, "12.25%"}};
    for (const auto& c : cases) {
        char text[72];
        format_readout_money(c.v, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.v;
    }
    g_percent_mode = saved;
}

TEST(GraphReadout, APressOnASummaryPlotReadsItsValueAndTheReleaseGivesThePixelsBack) {
    PaintedSummary summary;
    const PanelGeometry p = g_panel_geometry[0];
    ASSERT_GT(p.plot_height, 0);
    const int x = p.plot_left + 3 * p.year_step + 1, y = p.plot_bottom - p.plot_height / 2;
    EXPECT_EQ(graph_pointer_move(true, x, y, false), PaneCursor::cross);
    EXPECT_EQ(g_pointer_target, 0);
    bool breakdown = false;
    graph_readout_press(summary.pane, true, x, y, false, false, &breakdown);
    EXPECT_TRUE(breakdown);
    EXPECT_EQ(g_cursor_year_row, 3);
    // Half-way up an axis of 0 .. 500,000.
    EXPECT_NE(summary.text().find(" $250,000.00 "), std::string::npos) << summary.text();
    EXPECT_EQ(g_readout_shown, 1);
    clear_recording(summary.pane);
    EXPECT_EQ(graph_readout_release(summary.pane, false, false), PaneRepaint::none);
    EXPECT_EQ(summary.text().rfind("copy ", 0), 0u) << "the saved pixels are copied back: " << summary.text();
    EXPECT_EQ(g_readout_shown, 0);

    // Shift adds the values up; a press outside the plot reads nothing.
    graph_readout_press(summary.pane, true, x, y, true, false, &breakdown);
    graph_readout_press(summary.pane, true, x, y, true, false, &breakdown);
    EXPECT_NE(summary.text().find(" $500,000.00 "), std::string::npos);
    clear_recording(summary.pane);
    graph_readout_press(summary.pane, true, p.plot_left - 20, y, false, false, &breakdown);
    EXPECT_EQ(summary.text().find("text"), std::string::npos);
}

TEST(GraphReadout, BreakdownLinesReadTheirShareAndDrillIntoTheirClass) {
    PaintedSummary summary;
    const int x = 100, first_line = g_breakdown_box[1] + 2;
    graph_pointer_move(true, x, first_line, false);
    EXPECT_EQ(g_breakdown_hover, 1);
    bool breakdown = false;
    graph_readout_press(summary.pane, true, x, first_line, false, false, &breakdown);
    EXPECT_NE(summary.text().find(" 75.00% "), std::string::npos) << summary.text();  // 300 of 400
    graph_readout_release(summary.pane, false, false);
    // A right press on the tax-free line drills into the tax-free accounts.
    EXPECT_EQ(graph_right_press(nullptr, true, x, first_line + 16), PaneAction::start_plotter);
    EXPECT_EQ(g_plot_account_class, 4);
    EXPECT_EQ(graph_right_press(nullptr, true, x, g_breakdown_box[1] - 3), PaneAction::none) << "above the lines";
    g_plot_account_class = PLOT_ALL_ACCOUNTS;
}

TEST(GraphReadout, PieSlicesReadTheirValueAndTwentyTipsArePinned) {
    PaintedSummary summary(6);
    g_cursor_year_row = 9;  // investments 60,000, retirement 40,000
    g_pane_graph_kind = 6;
    paint_graph_pane(summary.pane, 800, 600, 0);
    const PieView pie = panel_pie_view(1);
    ASSERT_GT(pie.radius, 10);
    // The net-worth panel's sums: investments, then tax-free (none), then retirement.
    const float sums[] = {0, 60000, 60000, 100000, 100000, 100000};
    for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(g_net_worth_pie_cumulative[k], sums[k]) << k;
    for (int p = 1; p <= 3; ++p) {
        const DrawRect r = g_summary_panel_rects[p - 1];
        const DrawPoint c = g_panel_pie_centres[p - 1];
        EXPECT_TRUE(c.x > r.left && c.x < r.right && c.y > r.top && c.y < r.bottom) << "pie " << p;
        EXPECT_GT(g_panel_pie_radii[p - 1], 10) << p;
    }
    graph_pointer_move(true, pie.cx, pie.cy, false);
    EXPECT_EQ(g_pointer_target, 1);
    clear_recording(summary.pane);
    bool breakdown = false;
    graph_readout_press(summary.pane, true, pie.cx, pie.cy, false, false, &breakdown);
    const std::string text = summary.text();
    EXPECT_NE(text.find("Investment Accounts"), std::string::npos) << "the centre reads slice 1: " << text;
    EXPECT_NE(text.find("$60,000.00"), std::string::npos);
    EXPECT_EQ(graph_right_press(nullptr, true, pie.cx, pie.cy), PaneAction::start_plotter);
    EXPECT_EQ(g_plot_account_class, 2);
    g_plot_account_class = PLOT_ALL_ACCOUNTS;
    for (int i = 0; i < 21; ++i) graph_readout_press(summary.pane, true, pie.cx, pie.cy, false, true, &breakdown);
    EXPECT_EQ(g_value_tip_count, VALUE_TIP_LIMIT);
    EXPECT_EQ(graph_readout_release(summary.pane, false, false), PaneRepaint::pane_erased);
    EXPECT_EQ(g_value_tip_count, 0) << "a plain release drops the pinned tips";
}

namespace {

// The single year pie of a groups graph under the pointer: two halves round (200, 200), radius 100, the first
// slice group 4's.
void point_at_groups_pie() {
    g_pie_centre_x = g_pie_centre_y = 200;
    g_pie_radius = 100;
    g_series_count = 2;
    const float sums[] = {0, 50, 100};
    std::memcpy(g_pie_cumulative, sums, sizeof sums);
    g_graph_category_index[0] = 4;
    g_pane_graph_kind = 6;
    g_pie_source_kind = 7;
    g_pointer_target = 1;
}

void forget_groups_pie() {
    g_pie_centre_x = g_pie_centre_y = g_pie_radius = 0;
    std::memset(g_pie_cumulative, 0, sizeof g_pie_cumulative);
}

}  // namespace

TEST(GraphReadout, RightPressOnAGroupsPieCountsTheStartAngleAsTheFirstSlice) {
    GraphStateKeeper keeper;
    point_at_groups_pie();
    EXPECT_EQ(graph_right_press(nullptr, false, 250, 200), PaneAction::start_plotter);  // on the start angle
    EXPECT_EQ(g_plot_account_class, 14);
    EXPECT_EQ(graph_right_press(nullptr, false, 400, 200), PaneAction::none) << "outside the pie";
    g_plot_account_class = PLOT_ALL_ACCOUNTS;
    forget_groups_pie();
}

TEST(GraphReadout, RightButtonOnAPieOfReportColumnsDoesNothing) {
    GraphStateKeeper keeper;
    point_at_groups_pie();
    g_bar_style = 0;
    ASSERT_EQ(graph_right_press(nullptr, false, 250, 200), PaneAction::start_plotter) << "a slice of group 4";
    g_plot_account_class = PLOT_ALL_ACCOUNTS;
    g_report_graph_name_count = 2;
    EXPECT_EQ(graph_right_press(nullptr, false, 250, 200), PaneAction::none);
    EXPECT_EQ(g_plot_account_class, PLOT_ALL_ACCOUNTS);
    EXPECT_EQ(graph_right_release(nullptr, false), PaneRepaint::none);
    // The same pie's graph, not the pie, still takes the release.
    g_pane_graph_kind = 7;
    EXPECT_EQ(graph_right_release(nullptr, false), PaneRepaint::pane_erased);
    g_report_graph_name_count = 0;
    forget_groups_pie();
}

// In the Summary view only a plot gets the cross: over the breakdown the pointer is an arrow that still marks
// the breakdown as pointed at. A legend box is tested there too, but the single graph's box is gone once the
// Summary view is painted.
TEST(GraphReadout, SummaryPointerIsAnArrowOutsideThePlots) {
    PaintedSummary summary;
    paint_graph_pane(summary.pane, 800, 600, 4);
    const int legend_x = g_legend_box[0] + 10, legend_y = g_legend_box[2] + 5;
    EXPECT_EQ(graph_pointer_move(false, legend_x, legend_y, false), PaneCursor::arrow);
    EXPECT_EQ(g_pointer_target, 2);
    paint_graph_pane(summary.pane, 800, 600, 0);
    graph_pointer_move(true, legend_x, legend_y, false);
    EXPECT_NE(g_pointer_target, 2) << "no legend on the Summary view";
    const int bx = g_breakdown_box[0] + 20, by = g_breakdown_box[1] + 20;
    EXPECT_EQ(graph_pointer_move(true, bx, by, false), PaneCursor::arrow);
    EXPECT_EQ(g_breakdown_hover, 1);
    EXPECT_EQ(g_pointer_target, 0);
    const PanelGeometry p = g_panel_geometry[0];
    EXPECT_EQ(graph_pointer_move(true, p.plot_left + 3 * p.year_step, p.plot_bottom - 5, false), PaneCursor::cross);
}

TEST(GraphReadout, CursorKeysStepTheYearAndThePanels) {
    PaintedSummary summary;
    const PanelGeometry p = g_panel_geometry[0], q = g_panel_geometry[1];
    g_mouse_x = p.plot_left + 10 * p.year_step + 1;
    g_mouse_y = p.plot_bottom - 5;
    g_active_panel = 1;
    PointerMove m = graph_arrow_key(KEY_RIGHT, false, true, 800, 600);
    EXPECT_TRUE(m.moved);
    EXPECT_EQ(m.x, p.plot_left + 11 * p.year_step + 1);
    EXPECT_EQ(g_cursor_year_row, 11);
    EXPECT_FALSE(graph_arrow_key(KEY_RIGHT, true, true, 800, 600).moved) << "a held key";
    m = graph_arrow_key(KEY_LEFT, false, true, 800, 600);
    EXPECT_EQ(g_cursor_year_row, 10);
    // The last year moves no further.
    g_mouse_x = p.plot_left + 39 * p.year_step + 1;
    EXPECT_FALSE(graph_arrow_key(KEY_RIGHT, false, true, 800, 600).moved);
    EXPECT_EQ(g_cursor_year_row, 39);
    // Down keeps the place in the years in the next panel.
    g_mouse_x = p.plot_left + 10 * p.year_step;
    m = graph_arrow_key(KEY_DOWN, false, true, 800, 600);
    EXPECT_TRUE(m.moved);
    EXPECT_EQ(m.x, q.plot_left + 10 * q.year_step);
    EXPECT_EQ(g_active_panel, 2);
    // Outside the plots the keys do nothing and the panel last pointed at stays chosen; with no panel chosen
    // (or a number that names none) the keys clear it.
    g_mouse_x = 2;
    EXPECT_FALSE(graph_arrow_key(KEY_UP, false, true, 800, 600).moved);
    EXPECT_EQ(g_active_panel, 2);
    g_active_panel = 7;
    EXPECT_FALSE(graph_arrow_key(KEY_UP, false, true, 800, 600).moved);
    EXPECT_EQ(g_active_panel, 0);
}

TEST(GraphReadout, ADragDrawsTheZoomBandByExclusiveOr) {
    PaintedSummary summary;
    const PanelGeometry p = g_panel_geometry[0];
    const int x0 = p.plot_left + 2 * p.year_step, y0 = p.plot_bottom - p.plot_height / 2;
    const int x1 = p.plot_left + 20 * p.year_step;
    graph_pointer_move(true, x0, y0, false);
    bool breakdown = false;
    graph_readout_press(nullptr, true, x0, y0, false, false, &breakdown);
    graph_pointer_move(true, x1, y0 + 30, true, summary.pane);
    const std::string text = summary.text();
    const std::size_t xor_at = text.find("pen_mix xor");
    ASSERT_NE(xor_at, std::string::npos) << text;
    char band[96];
    // The first erase retraces the band's start at the plot's left edge; then the band to the pointer's x.
    std::snprintf(band, sizeof band, "polyline %d,%d %d,%d %d,%d", p.plot_left, y0, x1, y0, x1, p.plot_bottom);
    EXPECT_NE(text.find(band, xor_at), std::string::npos) << text.substr(xor_at);
    EXPECT_NE(text.find("pen_mix copy", xor_at), std::string::npos) << "the pen paints again afterwards";
    EXPECT_EQ(g_zoom_from_age, 60);
    EXPECT_EQ(g_zoom_to_age, 60 + 20) << "the net-worth graph ends at the age under the pointer";
    graph_left_release();
    restore_full_year_range();
}

TEST(GraphReadout, EverySecondReleaseInTheSummaryViewRestoresTheYears) {
    PaintedSummary summary;
    const PanelGeometry p = g_panel_geometry[0];
    const int x0 = p.plot_left + 2, y0 = p.plot_bottom - p.plot_height / 2, x1 = p.plot_left + 20 * p.year_step;
    g_summary_release_seen = 0;
    graph_pointer_move(true, x0, y0, false);
    bool breakdown = false;
    graph_readout_press(nullptr, true, x0, y0, false, false, &breakdown);
    graph_pointer_move(true, x1, y0, true, summary.pane);
    EXPECT_EQ(graph_left_release(true, false), PaneRepaint::pane);
    EXPECT_EQ(g_year_range_zoomed, 1);
    EXPECT_FLOAT_EQ(g_graph_year_count, 21);  // ages 60 to 80
    graph_readout_press(nullptr, true, x0, y0, false, false, &breakdown);
    EXPECT_EQ(graph_left_release(true, false), PaneRepaint::pane);
    EXPECT_EQ(g_year_range_zoomed, 0) << "the second release gives the whole range back";
    EXPECT_EQ(g_summary_release_seen, 1) << "a plain release marks the next one, after a restore too";
    // A drag now draws no band; its release restores again, and the press after it ends the toggle, so the
    // drag after that narrows the years once more.
    graph_readout_press(nullptr, true, x0, y0, false, false, &breakdown);
    graph_pointer_move(true, x1, y0, true, summary.pane);
    EXPECT_EQ(g_summary_drag_blocked, 1);
    graph_left_release(true, false);
    EXPECT_EQ(g_year_range_zoomed, 0);
    graph_readout_press(nullptr, true, x0, y0, false, false, &breakdown);
    EXPECT_EQ(g_summary_release_seen, 0);
    graph_pointer_move(true, x1, y0, true, summary.pane);
    graph_left_release(true, false);
    EXPECT_EQ(g_year_range_zoomed, 1);
    // A release in the single view sets the mark as well; one with Control leaves it as it was.
    struct Case {
        bool summary, control;
        int32_t before, after;
    } cases[] = {{false, false, 0, 1}, {false, true, 0, 0}, {true, true, 0, 0}, {false, true, 1, 1}};
    for (const Case& c : cases) {
        g_summary_release_seen = c.before;
        graph_left_release(c.summary, c.control);
        EXPECT_EQ(g_summary_release_seen, c.after) << c.summary << c.control << c.before;
    }
    g_summary_release_seen = 0;
    restore_full_year_range();
}

// Once a plain release was seen in the Summary view, a move with the left button down is ignored wherever it
// goes: it only marks the drag blocked, and leaves the active panel, the target, the stored pointer and the cursor.
TEST(GraphReadout, ABlockedSummaryDragIgnoresEveryMove) {
    PaintedSummary summary;
    const PanelGeometry p1 = g_panel_geometry[0], p3 = g_panel_geometry[2];
    const int x1 = p1.plot_left + 2, y1 = p1.plot_bottom - 2;
    graph_pointer_move(true, x1, y1, false);
    ASSERT_EQ(g_active_panel, 1);
    g_summary_release_seen = 1;
    g_summary_drag_blocked = 0;
    const int x3 = p3.plot_left + 2, y3 = p3.plot_bottom - 2;
    EXPECT_EQ(graph_pointer_move(true, x3, y3, true, summary.pane), PaneCursor::unchanged);
    EXPECT_EQ(g_summary_drag_blocked, 1);
    EXPECT_EQ(g_active_panel, 1);
    EXPECT_EQ(g_pointer_target, 0);
    EXPECT_EQ(g_mouse_x, x1);
    EXPECT_EQ(g_mouse_y, y1);
    // Without the button the move is taken as any other.
    EXPECT_EQ(graph_pointer_move(true, x3, y3, false), PaneCursor::cross);
    EXPECT_EQ(g_active_panel, 3);
    g_summary_release_seen = 0;
    g_summary_drag_blocked = 0;
}

TEST(GraphReadout, AControlPressOnThePieLegendPullsItsSliceOut) {
    PaintedSummary summary;
    set_graph_tab_state(4);
    g_pane_graph_kind = 6;
    g_pie_source_kind = 1;
    g_cursor_year_row = 9;  // investments 60,000, retirement 40,000
    paint_graph_pane(summary.pane, 800, 600, 4);
    EXPECT_EQ(summary.text().find("#555555"), std::string::npos) << "no slice is pulled out yet";
    const int y = 16 + 5;  // the legend's first line
    graph_pointer_move(false, 30, y, false);
    ASSERT_EQ(g_pointer_target, 2);
    clear_recording(summary.pane);
    bool breakdown = false;
    EXPECT_EQ(graph_readout_press(summary.pane, false, 30, y, false, true, &breakdown), PaneRepaint::none);
    EXPECT_NE(summary.text().find(" $60,000.00 "), std::string::npos) << summary.text();
    EXPECT_EQ(g_exploded_slices[0], 1);
    graph_readout_release(summary.pane, false, true);
    clear_recording(summary.pane);
    paint_graph_pane(summary.pane, 800, 600, 4);
    EXPECT_EQ(summary.text().find("#555555"), std::string::npos) << "the screen's repaint draws the pie whole";
    // The page drawn from the pane's state shows it pulled out.
    DrawSurface* page = make_recording_surface(1700, 2200, 200);
    g_graph_page_mode = 1;
    draw_summary_panels(page, {0, 0, 1700, 2200}, 6, 0, 0, g_year_row);
    g_graph_page_mode = 0;
    EXPECT_NE(std::string(recording_text(page)).find("#555555"), std::string::npos) << "the page draws it pulled out";
    free_draw_surface(page);
    // A plain press only puts it back.
    EXPECT_EQ(graph_readout_press(summary.pane, false, 30, y, false, false, &breakdown), PaneRepaint::pane_erased);
    EXPECT_EQ(g_exploded_slices[0], -1);
    graph_readout_release(summary.pane, false, false);
}

TEST(GraphReadout, BreakdownLinesInThePieViewReadMoneyAndPullTheirSliceOut) {
    PaintedSummary summary(6);
    g_cursor_year_row = 4;
    g_active_panel = 2;
    g_year_summary[4].asset_income = 70;
    g_year_summary[4].equity_income = 30;
    paint_graph_pane(summary.pane, 800, 600, 0);
    ASSERT_EQ(g_breakdown_section, 2);
    clear_recording(summary.pane);
    bool breakdown = false;
    // The fifth line is the equity income, the sixth the asset income, as the breakdown lists them.
    const int x = 100, fifth = g_breakdown_box[1] + 4 * 16 + 2;
    graph_pointer_move(true, x, fifth, false);
    graph_readout_press(summary.pane, true, x, fifth, false, false, &breakdown);
    EXPECT_NE(summary.text().find(" $30.00 "), std::string::npos) << summary.text();
    EXPECT_NE(summary.text().find("#555555"), std::string::npos) << "the slice is drawn pulled out";
    graph_readout_release(summary.pane, false, false);
}
