// The graph of a report's chosen columns, the order of the accounts before the group graphs, a narrowed Summary
// panel and the pie on paper, painted into the recording surface.
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/model/account_edit_state.h"
#include "planner/model/account_order.h"
#include "planner/graphs/series_painters.h"
#include "planner/graphs/graph_panels.h"
#include "planner/graphs/graph_pointer.h"
#include "planner/model/graph_state.h"
#include "planner/graphs/pie_readout.h"
#include "planner/graphs/plot_layout.h"
#include "planner/model/report_ids.h"
#include "planner/model/command_state.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "planner/model/graph_colours.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/scenario_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/working_options.h"
#include "tests/graph_state_keeper.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Five report rows of three columns, the last a totals row; the Reports viewer graphs the first two.
struct ReportColumns {
    GraphStateKeeper keeper;
    int32_t year_row = g_year_row, range = g_range_year_count, report = g_current_report_id;
    DrawSurface* s = make_recording_surface(800, 600, 96);
    ReportColumns() {
        std::memset(g_year_summary, 0, sizeof g_year_summary);
        std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
        std::memcpy(g_graph_colours, g_default_graph_colours, sizeof g_graph_colours);
        set_currency(CURRENCY_DOLLARS);
        g_scenario_settings.start_age = 60;
        for (int r = 0; r < 4; ++r) {
            g_year_summary[r].age = 60.0f + r;
            g_account_year_balances[r][0] = 100.0f * (r + 1);
            g_account_year_balances[r][1] = 50.0f;
            g_account_year_balances[r][2] = 25.0f;
        }
        g_account_year_balances[4][0] = 1000.0f;  // the totals row
        g_account_year_balances[4][1] = 200.0f;
        std::strcpy(g_account_column_names[0], " Salary.");
        std::strcpy(g_account_column_names[1], "Rent:");
        std::strcpy(g_account_column_names[2], "Fees");
        g_year_row = 39;  // the run's rows are not the report's
        g_range_year_count = 5;
        g_report_columns_graph = 1;
        g_report_graph_kind = 14;
        g_report_graph_series_count = 2;
        g_report_graph_name_count = 3;
        g_report_graph_trailing_rows = 1;
        g_current_report_id = 892;
        g_graph_first_column = 0;
        g_graph_end_column = 3;
        g_first_year_row = 0;
        g_line_graph = 1;
        g_bar_style = 0;
        g_panel_selector = 0;
        g_pane_graph_kind = 14;
    }
    ~ReportColumns() {
        free_draw_surface(s);
        std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
        std::memset(g_year_summary, 0, sizeof g_year_summary);
        for (int c = 0; c < 3; ++c) g_account_column_names[c][0] = '\0';
        g_report_columns_graph = 0;
        g_report_graph_kind = -1;
        g_report_graph_series_count = g_report_graph_name_count = g_report_graph_trailing_rows = 0;
        g_year_row = year_row;
        g_range_year_count = range;
        g_current_report_id = report;
        g_percent_mode = 0;
    }
    PaintedPlot paint(int kind) { return draw_summary_panels(s, {0, 0, 800, 600}, kind, 0, 3, g_year_row); }
    std::string text() const { return recording_text(s); }
};

std::string brush_of(Colour c) {
    char text[32];
    std::snprintf(text, sizeof text, "brush solid #%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}

int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The brush of the colour box drawn between each legend name of the recording and the text before it, "" for a name without one.
std::vector<std::string> legend_boxes(const std::string& text, const std::vector<std::string>& names) {
    std::vector<std::string> boxes(names.size());
    std::istringstream lines(text);
    std::string line, brush, box;
    for (std::size_t next = 0; next < names.size() && std::getline(lines, line);) {
        if (line.rfind("brush ", 0) == 0) brush = line;
        if (line.rfind("rectangle ", 0) == 0) box = brush;
        if (line.rfind("text ", 0) != 0) continue;
        if (line.find(names[next]) != std::string::npos) boxes[next++] = box;
        box.clear();
    }
    return boxes;
}

}  // namespace

TEST(ReportColumnsGraph, LegendBoxesOnlyTheSeriesInTheirOwnColours) {
    const struct {
        int32_t columns_graph, flags[3];
        int entries[3];  // 0: listed without a box
    } cases[] = {
        {1, {1, 0, 1}, {1, 0, 2}},  // Rent is summed into Salary's series
        {1, {0, 1, 1}, {0, 1, 2}},
        {0, {0, 0, 0}, {1, 2, 3}},  // an accounts graph of the same columns boxes every name
    };
    for (const auto& c : cases) {
        ReportColumns report;
        std::memcpy(g_report_graph_series_flags, c.flags, sizeof c.flags);
        g_report_columns_graph = c.columns_graph;
        g_series_count = 3;
        report.paint(c.columns_graph ? 14 : 5);
        const std::vector<std::string> boxes = legend_boxes(report.text(), {"Salary", "Rent", "Fees"});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(boxes[i], c.entries[i] ? brush_of(g_graph_colours[c.entries[i]]) : "")
                << "flags " << c.flags[0] << c.flags[1] << c.flags[2] << " name " << i;
        std::memset(g_report_graph_series_flags, 0, sizeof g_report_graph_series_flags);
    }
}

TEST(ReportColumnsGraph, DrawsTheChosenColumnsOverTheReportRowsWithoutTheTotals) {
    ReportColumns report;
    const PaintedPlot plot = report.paint(14);
    EXPECT_EQ(plot.kind, 14);
    EXPECT_FLOAT_EQ(g_graph_year_count, 5.0f) << "the report's rows, not the run's";
    // The largest value left of the totals row is 400: the axis is that of a 400 maximum, well below 1,000.
    EXPECT_LT(plot.range, 1000.0f);
    EXPECT_GE(plot.range, 400.0f);
    const std::string text = report.text();
    for (const char* shown : {"\"Selected Report Columns\"", "\"Compare All Scenario Groups Report\"", "Salary\"", "\"Rent\"",
                              "\"Fees\""})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    EXPECT_STREQ(g_account_column_names[0], "Salary") << "the names are made tidy in place";
    EXPECT_STREQ(g_pane_graph_title, "Selected Report Columns");
    // Two series, each a line over the report's rows but the last: one move and three steps.
    EXPECT_EQ(count_of(text, "line_to "), 2 * 3);

    // The Accounts report's rows are all balances: its lines reach the last row.
    g_current_report_id = 894;
    g_report_graph_trailing_rows = 0;
    clear_recording(report.s);
    report.paint(14);
    EXPECT_EQ(count_of(report.text(), "line_to "), 2 * 4);
}

// Every listed column sets the axis, a column the graph draws no line of too; the totals row does not.
TEST(ReportColumnsGraph, EveryListedColumnSetsTheAxis) {
    ReportColumns report;
    g_account_year_balances[2][2] = 3000.0f;  // "Fees", the third column, is no series of the graph
    g_account_year_balances[4][2] = 90000.0f;  // its total
    const PaintedPlot plot = report.paint(14);
    float min = 0.0f, max = 3000.0f, step = 0.0f;
    compute_axis_scale(&min, &max, &step);
    EXPECT_FLOAT_EQ(plot.range, g_axis_range);
    EXPECT_GE(plot.range, 3000.0f);
    EXPECT_LT(plot.range, 90000.0f);
}

// A report of every account and the total graphs all 51 columns, one line each: one more move than with 50.
TEST(ReportColumnsGraph, FiftyOneColumnsAreFiftyOneLines) {
    ReportColumns report;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c <= ACCOUNT_COUNT_MAX; ++c) g_account_year_balances[r][c] = 10.0f * (c + 1);
    g_graph_end_column = ACCOUNT_COUNT_MAX + 1;
    int moves[2] = {};
    for (int i = 0; i < 2; ++i) {
        g_report_graph_series_count = 50 + i;
        clear_recording(report.s);
        draw_summary_panels(report.s, {0, 0, 800, 600}, 14, 0, ACCOUNT_COUNT_MAX + 1, g_year_row);
        moves[i] = count_of(report.text(), "\nmove ");
    }
    EXPECT_EQ(moves[1] - moves[0], 1);
}

TEST(ReportColumnsGraph, PercentReportTopsItsAxisAtNinetyFive) {
    ReportColumns report;
    g_percent_mode = 1;
    const PaintedPlot percent = report.paint(14);
    float min = 0.0f, max = 95.0f, step = 0.0f;
    compute_axis_scale(&min, &max, &step);
    EXPECT_FLOAT_EQ(percent.range, g_axis_range) << "the axis of a 95 maximum, whatever the columns hold";
    EXPECT_NE(report.text().find("%\""), std::string::npos) << "the labels are percentages";
    // The 3-D bars of the same graph keep money labels: "$10", not "10%".
    clear_recording(report.s);
    g_line_graph = 0;
    g_bar_style = 2;
    report.paint(14);
    EXPECT_EQ(report.text().find("%\""), std::string::npos) << report.text();
    EXPECT_NE(report.text().find("\"$"), std::string::npos);
}

TEST(ReportColumnsGraph, YearPieOfTheColumnsColoursMemberColumnsAlike) {
    ReportColumns report;
    g_report_graph_series_count = 1;  // column 0 is a series, columns 1 and 2 its members
    g_pane_graph_kind = 6;
    g_pie_source_kind = 14;
    g_cursor_year_row = 1;
    // A year pie takes its colours from the graph painted before it: here the columns' own graph, whose
    // series are account columns.
    g_account_series_drawn = 1;
    report.paint(6);
    const std::string text = report.text();
    EXPECT_EQ(g_series_count, 3);
    // Row 1: 200, 50, 25 of 275; only the series column shows its share.
    EXPECT_NE(text.find("\" 72.73%\""), std::string::npos);
    EXPECT_EQ(text.find("\" 18.18%\""), std::string::npos);
    EXPECT_NE(text.find("\"Total = $275.00\""), std::string::npos);
    EXPECT_NE(text.find("\"Selected Report Columns\""), std::string::npos);
    // The legend boxes: entry 1 for the series, entry 2 for both members.
    const std::string series = brush_of(g_graph_colours[1]), member = brush_of(g_graph_colours[2]);
    const std::size_t legend_end = text.find("ellipse");
    ASSERT_NE(legend_end, std::string::npos);
    const std::string legend = text.substr(0, legend_end);
    EXPECT_EQ(count_of(legend, series), 1);
    EXPECT_EQ(count_of(legend, member), 2);
}

namespace {

// Forty years from 60, net worth rising by 10,000 a year, and two accounts listed out of their access order.
struct SummaryRun {
    GraphStateKeeper keeper;
    int32_t year_row = g_year_row, count = g_account_count, sort_kind = g_accounts_sort_kind;
    int32_t ascending = g_account_sort_by_access_order;
    AccountRecord accounts[2];
    SummaryRun() {
        std::memcpy(accounts, g_accounts, sizeof accounts);
        std::memset(g_year_summary, 0, sizeof g_year_summary);
        std::memcpy(g_graph_colours, g_default_graph_colours, sizeof g_graph_colours);
        set_currency(CURRENCY_DOLLARS);
        g_scenario_settings.start_age = 60;
        g_scenario_settings.end_age = 99;
        for (int r = 0; r < 40; ++r) {
            g_year_summary[r].age = 60.0f + r;
            g_year_summary[r].net_worth = g_year_summary[r].investment_total = 10000.0f * (r + 1);
            g_year_summary[r].total_incoming = g_year_summary[r].deposits = 1000;
            g_year_summary[r].total_outgoing = g_year_summary[r].withdrawals = 800;
        }
        g_year_row = 39;
        g_first_year_row = 0;
        g_line_graph = 1;
        g_bar_style = 0;
        std::memset(g_accounts, 0, 2 * sizeof(AccountRecord));
        std::strcpy(g_accounts[0].name, "Second");
        std::strcpy(g_accounts[0].access_order, "2");
        std::strcpy(g_accounts[1].name, "First");
        std::strcpy(g_accounts[1].access_order, "1");
        g_account_count = 2;
        g_account_sort_by_access_order = 0;
    }
    ~SummaryRun() {
        std::memcpy(g_accounts, accounts, sizeof accounts);
        std::memset(g_year_summary, 0, sizeof g_year_summary);
        g_year_row = year_row;
        g_account_count = count;
        g_accounts_sort_kind = sort_kind;
        g_account_sort_by_access_order = ascending;
        g_year_range_zoomed = 0;
        g_zoomed_panel = g_zoom_paint_panel = 0;
        g_zoom_axis_max = 0;
        g_graph_on_printer = g_graph_page_mode = g_print_panel = 0;
    }
};

}  // namespace

TEST(GraphPaintOrder, AccountsAreInAccessOrderBeforeTheGroupGraphs) {
    SummaryRun run;
    const struct {
        int32_t sort_kind;
        int tab;  // -1: a groups graph drawn alone, as printed; else the pane's paint of that tab
        const char* first;
    } cases[] = {
        {0, -1, "First"},   // a printed groups graph sorts them
        {8, -1, "Second"},  // the list shows them by access order already: left alone
        {0, 4, "Second"},   // the pane's net-worth graph keeps the user's order
        {0, 0, "Second"},   // and so does the Summary view
    };
    for (const auto& c : cases) {
        std::strcpy(g_accounts[0].name, "Second");
        std::strcpy(g_accounts[0].access_order, "2");
        std::strcpy(g_accounts[1].name, "First");
        std::strcpy(g_accounts[1].access_order, "1");
        g_accounts_sort_kind = c.sort_kind;
        DrawSurface* s = make_recording_surface(800, 600, 96);
        g_panel_selector = 0;
        if (c.tab >= 0) {
            g_pane_graph_kind = 1;
            paint_graph_pane(s, 800, 600, c.tab);
        } else {
            draw_summary_panels(s, {0, 0, 800, 600}, 7, 0, 0, g_year_row);
        }
        free_draw_surface(s);
        EXPECT_STREQ(g_accounts[0].name, c.first) << c.sort_kind << " tab " << c.tab;
        EXPECT_EQ(g_account_sort_by_access_order, 0) << "the list's own direction is kept";
    }
}

TEST(GraphPaintOrder, ANarrowedSummaryPanelShowsItsRangeForOnePaint) {
    SummaryRun run;
    g_pane_graph_kind = 1;
    g_year_range_zoomed = 1;
    g_zoom_paint_panel = 1;
    g_zoom_axis_max = 7300;
    g_first_year_row = 10;
    g_graph_year_count = 5;
    DrawSurface* s = make_recording_surface(800, 600, 96);
    const GraphPaint zoomed = paint_graph_pane(s, 800, 600, 0);
    EXPECT_FLOAT_EQ(zoomed.plots[0].range, 7300);
    EXPECT_EQ(g_zoom_paint_panel, 0);
    g_graph_year_count = 40;
    const GraphPaint again = paint_graph_pane(s, 800, 600, 0);
    free_draw_surface(s);
    // The next paint shows the whole plan again, up to its 400,000 (scaled without headroom while a range
    // stays chosen).
    EXPECT_FLOAT_EQ(again.plots[0].range, 400000);
    EXPECT_FLOAT_EQ(g_graph_year_count, 40);
}

TEST(GraphPaintOrder, PieOnPaperStandsHigherWithItsLinesBelowAndStaysOnThePage) {
    SummaryRun run;
    int32_t margins[4];
    std::memcpy(margins, g_page_margins_device, sizeof margins);
    for (int32_t& m : g_page_margins_device) m = 100;
    const int32_t todays = g_todays_dollars;
    g_todays_dollars = 1;
    g_pane_graph_kind = 6;
    g_pie_source_kind = 1;
    g_cursor_year_row = 5;
    g_panel_selector = 0;
    DrawSurface* s = make_recording_surface(2400, 3200, 300);
    const TextMetrics m = text_metrics(s);
    const int h = m.height + m.external_leading;
    const struct {
        int32_t page_mode, printer, quarter;
        DrawRect page;
    } cases[] = {
        {1, 0, 0, {100, 100, 2222, 3100}},  // the page preview: the page less its margins
        {0, 1, 1, {100, 100, 1194, 1542}},  // the first quarter of a printed Summary page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quarter);
        clear_recording(s);
        g_graph_page_mode = c.page_mode;
        g_graph_on_printer = c.printer;
        g_print_panel = c.quarter;
        draw_summary_panels(s, {0, 0, 10, 10}, 6, 0, 0, g_year_row);
        const DrawRect& r = c.page;
        const int mid = (r.top + r.bottom) / 2;
        EXPECT_EQ(g_pie_centre_y, mid - 7 * h - (c.quarter ? h : 0));
        EXPECT_GE(g_pie_centre_y - g_pie_radius - 5 * h, r.top) << "the title above the disc is on the page";
        const std::string text = recording_text(s);
        const std::string age = "," + std::to_string(g_pie_centre_y + g_pie_radius + 4 + 3 * h) + " left \"Age 65\"";
        EXPECT_NE(text.find(age), std::string::npos) << "the year three lines lower on paper";
        const std::string money = "," + std::to_string(g_pie_centre_y + g_pie_radius + 4 + 4 * h) + " left \"";
        const std::size_t at = text.find(money);
        ASSERT_NE(at, std::string::npos);
        EXPECT_NE(text.find("Values Are In Age 60", at), std::string::npos) << text.substr(at, 80);
    }
    free_draw_surface(s);
    g_todays_dollars = todays;
    std::memcpy(g_page_margins_device, margins, sizeof margins);
}
