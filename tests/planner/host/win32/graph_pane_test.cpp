// The graph pane as the planner shows it: the real pane painting the Summary view and the graph tabs from a
// run's year tables, each saved as build/screenshots/graph-tab<N>.bmp and checked on its pixels.
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "common/drawing/gradient_fill.h"
#include "planner/graphs/graph_pointer.h"
#include "planner/graphs/plot_layout.h"
#include "planner/graphs/year_breakdown.h"
#include "planner/model/graph_colours.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/win32/main_window_procs.h"
#include "planner/host/main_window_state.h"
#include "planner/model/scenario_tables.h"
#include "tests/graph_state_keeper.h"
#include "tests/win32/pane_pixels.h"
#include "platform/win32/drawing_gdi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Forty years from age 60: balances that grow and then are drawn down, a year's flows around them.
void fill_year_tables() {
    std::memset(g_year_summary, 0, sizeof g_year_summary);
    std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
    g_scenario_settings.start_age = 60;
    g_scenario_settings.end_age = 99;
    g_scenario_options.graph_line_width = 2;
    for (int r = 0; r < 40; ++r) {
        YearSummaryRecord& y = g_year_summary[r];
        y.age = 60.0f + r;
        y.investment_total = 200000.0f + 9000.0f * r - 250.0f * r * r;
        y.tax_free_total = 50000.0f + 1500.0f * r;
        y.retirement_total = 300000.0f - 6000.0f * r;
        y.asset_accounts_total = 80000.0f;
        y.equity_total = 150000.0f + 2000.0f * r;
        y.net_worth = y.investment_total + y.tax_free_total + y.retirement_total + y.asset_accounts_total +
                      y.equity_total;
        y.total_incoming = 60000.0f - 500.0f * r;
        y.deposits = 20000.0f;
        y.taxable_income = 30000.0f - 500.0f * r;
        y.non_taxable_income = 10000.0f;
        y.total_outgoing = 45000.0f + 300.0f * r;
        y.withdrawals = 25000.0f + 300.0f * r;
        y.taxes = 12000.0f;
        y.interest_paid = 8000.0f;
        for (int a = 0; a < 3; ++a) g_account_year_balances[r][a] = 100000.0f * (a + 1) + 1000.0f * r * (a + 1);
        const int age = 60 + r;
        g_investment_by_age[age] = y.investment_total;
        g_tax_free_by_age[age] = y.tax_free_total;
        g_retirement_by_age[age] = y.retirement_total;
        g_assets_by_age[age] = y.asset_accounts_total;
        g_equity_by_age[age] = y.equity_total;
    }
    std::strcpy(g_group_names[0], "Income");
    std::strcpy(g_group_names[1], "Growth");
    const int16_t groups[] = {0, 1, 1};
    std::memcpy(g_account_group_snapshot, groups, sizeof groups);
    g_account_count = 3;
    g_year_row = 39;
    g_first_year_row = 0;
    g_line_graph = 1;
    g_bar_style = 0;
    std::memcpy(g_graph_colours, g_default_graph_colours, sizeof g_graph_colours);
}

std::uint32_t screen_pixel_of(std::uint32_t colour_ref) {
    return ((colour_ref & 0xFF) << 16) | (colour_ref & 0xFF00) | ((colour_ref >> 16) & 0xFF);
}

TEST(GraphPane, PaintsTheSummaryAndEveryGraphTab) {
    GraphStateKeeper keeper;
    const float saved_end_age = g_scenario_settings.end_age;
    fill_year_tables();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND host = make_pane_host("GraphPaneHost", 820, 660);
    ASSERT_NE(host, nullptr);
    WindowHandle saved_tabs = g_tab_control;
    WindowHandle saved_pane = g_graph_pane;
    const int saved_width = g_pane_area_width, saved_height = g_pane_area_height;
    g_tab_control = host;
    g_pane_area_width = 800;
    g_pane_area_height = 600;

    HWND pane = CreateDialogParamA(instance, "plot1", host, plot1_dialog_proc, 0);
    ASSERT_NE(pane, nullptr);
    ShowWindow(pane, SW_SHOW);

    std::vector<std::vector<std::uint32_t>> pictures;
    for (int tab : {0, 4, 5, 6, 7, 8, 9}) {
        if (tab == 0) {
            g_graph_tab = 0;
        } else {
            set_graph_tab_state(tab);
        }
        InvalidateRect(pane, nullptr, TRUE);
        UpdateWindow(pane);
        pump_messages(10);
        int w = 0, h = 0;
        std::vector<std::uint32_t> pixels = read_window_pixels(pane, &w, &h);
        ASSERT_EQ(w, 800) << tab;
        ASSERT_EQ(h, 600) << tab;
        for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
        std::string name = "graph-tab" + std::to_string(tab) + ".bmp";
        EXPECT_TRUE(write_bitmap_file(screenshot_path(name.c_str()), pixels, w, h)) << name;
        std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
        EXPECT_GT(colours.size(), 4u) << "tab " << tab << " looks blank";
        if (tab == 4) {
            const std::uint32_t net_worth = screen_pixel_of(g_graph_colours[1]);
            EXPECT_TRUE(colours.count(net_worth)) << "the net-worth line has colour entry 1";
        }
        for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_NE(pictures[i], pixels) << "tab " << tab;
        pictures.push_back(pixels);
    }

    // A right double click on the net-worth graph turns its lines into bars.
    set_graph_tab_state(4);
    InvalidateRect(pane, nullptr, TRUE);
    UpdateWindow(pane);
    pump_messages(5);
    int w = 0, h = 0;
    std::vector<std::uint32_t> lines = read_window_pixels(pane, &w, &h);
    SendMessageA(pane, WM_RBUTTONDBLCLK, 0, MAKELPARAM(400, 300));
    UpdateWindow(pane);
    pump_messages(5);
    EXPECT_EQ(g_line_graph, 0);
    std::vector<std::uint32_t> bars = read_window_pixels(pane, &w, &h);
    EXPECT_NE(lines, bars) << "the picture changes with the style";
    SendMessageA(pane, WM_RBUTTONDBLCLK, 0, MAKELPARAM(400, 300));
    SendMessageA(pane, WM_RBUTTONDBLCLK, 0, MAKELPARAM(400, 300));
    EXPECT_EQ(g_line_graph, 1) << "the third double click is back at lines";

    // A left double click in the Summary view's first plot shows the three pies of the year there.
    g_graph_tab = 0;
    g_pane_graph_kind = 1;
    InvalidateRect(pane, nullptr, TRUE);
    UpdateWindow(pane);
    pump_messages(5);
    std::vector<std::uint32_t> graphs = read_window_pixels(pane, &w, &h);
    const PanelGeometry& first = g_panel_geometry[0];
    SendMessageA(pane, WM_LBUTTONDBLCLK, 0, MAKELPARAM(first.plot_left + 5 * first.year_step, first.plot_bottom - 5));
    UpdateWindow(pane);
    pump_messages(5);
    EXPECT_EQ(g_pane_graph_kind, 6);
    std::vector<std::uint32_t> pies = read_window_pixels(pane, &w, &h);
    EXPECT_NE(graphs, pies);
    for (std::uint32_t& p : pies) p &= 0xFFFFFF;
    EXPECT_TRUE(write_bitmap_file(screenshot_path("graph-tab0-pies.bmp"), pies, w, h));

    // A left press on the net-worth graph shows the value there; the release gives the pixels back.
    g_pane_graph_kind = g_pie_source_kind = 1;
    set_graph_tab_state(4);
    InvalidateRect(pane, nullptr, TRUE);
    UpdateWindow(pane);
    pump_messages(5);
    std::vector<std::uint32_t> before = read_window_pixels(pane, &w, &h);
    const LPARAM middle = MAKELPARAM(g_plot_left + 10 * g_year_step, g_plot_bottom - g_plot_height / 2);
    SendMessageA(pane, WM_MOUSEMOVE, 0, middle);
    SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    pump_messages(5);
    std::vector<std::uint32_t> pressed = read_window_pixels(pane, &w, &h);
    EXPECT_NE(before, pressed) << "the read-out label shows";
    SendMessageA(pane, WM_LBUTTONUP, 0, middle);
    pump_messages(5);
    EXPECT_EQ(before, read_window_pixels(pane, &w, &h)) << "the release restores the pixels under the label";

    // A drag on the net-worth lines narrows the range to the band's years; Shift with a right press gives the
    // whole range back, as the picture before the drag shows it.
    const LPARAM press = MAKELPARAM(g_plot_left + 2, g_plot_bottom - g_plot_height / 2);
    const LPARAM band_end = MAKELPARAM(g_plot_left + 20 * g_year_step + 2, g_plot_bottom - g_plot_height / 2);
    SendMessageA(pane, WM_MOUSEMOVE, 0, press);
    SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, press);
    SendMessageA(pane, WM_MOUSEMOVE, MK_LBUTTON, band_end);
    SendMessageA(pane, WM_LBUTTONUP, 0, band_end);
    UpdateWindow(pane);
    pump_messages(5);
    EXPECT_EQ(g_year_range_zoomed, 1);
    EXPECT_NE(before, read_window_pixels(pane, &w, &h)) << "the narrowed range shows";
    SendMessageA(pane, WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, band_end);
    SendMessageA(pane, WM_RBUTTONUP, MK_SHIFT, band_end);
    UpdateWindow(pane);
    pump_messages(5);
    EXPECT_EQ(g_year_range_zoomed, 0);
    EXPECT_EQ(before, read_window_pixels(pane, &w, &h)) << "the whole range is back";

    // The right arrow on the Summary view moves the breakdown on by one year.
    g_graph_tab = 0;
    InvalidateRect(pane, nullptr, TRUE);
    UpdateWindow(pane);
    pump_messages(5);
    const PanelGeometry& net_worth = g_panel_geometry[0];
    SendMessageA(pane, WM_MOUSEMOVE, 0,
                 MAKELPARAM(net_worth.plot_left + 5 * net_worth.year_step + 1, net_worth.plot_bottom - 5));
    SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(net_worth.plot_left + 5 * net_worth.year_step + 1, net_worth.plot_bottom - 5));
    SendMessageA(pane, WM_LBUTTONUP, 0,
                 MAKELPARAM(net_worth.plot_left + 5 * net_worth.year_step + 1, net_worth.plot_bottom - 5));
    UpdateWindow(pane);
    pump_messages(5);
    std::vector<std::uint32_t> year = read_window_pixels(pane, &w, &h);
    const int32_t row = g_cursor_year_row;
    SendMessageA(pane, WM_KEYDOWN, VK_RIGHT, 1);
    UpdateWindow(pane);
    pump_messages(5);
    EXPECT_EQ(g_cursor_year_row, row + 1);
    EXPECT_NE(year, read_window_pixels(pane, &w, &h)) << "the breakdown shows the next year";

    // Taking the focus marks the main window for a repaint, which the next plain left release makes.
    SendMessageA(pane, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(g_focus_repaint, 1);
    SendMessageA(pane, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(g_focus_repaint, 0);
    // A right double click keeps its place as the pointer's.
    SendMessageA(pane, WM_RBUTTONDBLCLK, 0, MAKELPARAM(321, 123));
    EXPECT_EQ(g_mouse_x, 321);
    EXPECT_EQ(g_mouse_y, 123);
    // Over the Summary view's breakdown box both double clicks are ignored, yet their place is the pointer's.
    const int bx = g_breakdown_box[0] + 2, by = (g_breakdown_box[1] + g_breakdown_box[2]) / 2;
    const int32_t style = g_bar_style, kind = g_pane_graph_kind;
    for (UINT message : {WM_RBUTTONDBLCLK, WM_LBUTTONDBLCLK}) {
        SendMessageA(pane, message, 0, MAKELPARAM(bx, by));
        EXPECT_EQ(g_mouse_x, bx) << message;
        EXPECT_EQ(g_mouse_y, by) << message;
        EXPECT_EQ(g_bar_style, style) << message;
        EXPECT_EQ(g_pane_graph_kind, kind) << message;
        SendMessageA(pane, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    }

    DestroyWindow(pane);
    DestroyWindow(host);
    g_tab_control = saved_tabs;
    g_graph_pane = saved_pane;
    g_pane_area_width = saved_width;
    g_pane_area_height = saved_height;
    std::memset(g_year_summary, 0, sizeof g_year_summary);
    std::memset(g_account_year_balances, 0, sizeof g_account_year_balances);
    for (float* t : {g_investment_by_age, g_tax_free_by_age, g_retirement_by_age, g_assets_by_age, g_equity_by_age})
        std::memset(t, 0, sizeof(float) * AGE_TABLE_SIZE);
    std::memset(g_group_names, 0, sizeof g_group_names);
    g_scenario_settings.end_age = saved_end_age;
    g_year_row = -1;
}

// A gradient over a triangle on a real window leaves every pixel outside the triangle as it was.
TEST(GraphPane, TriangleFillKeepsThePixelsOutside) {
    HWND host = make_pane_host("TriangleHost", 220, 220);
    ASSERT_NE(host, nullptr);
    ShowWindow(host, SW_SHOW);
    pump_messages(5);
    HDC dc = GetDC(host);
    DrawSurface* s = make_gdi_surface(dc);
    fill_rect(s, {0, 0, 200, 200}, rgb(0, 128, 0));
    const DrawPoint triangle[] = {{20, 180}, {180, 180}, {100, 20}};
    fill_region_gradient(s, triangle, 3, 0xFFFFFF, rgb(0, 0, 255), RegionRamp::split);
    free_draw_surface(s);
    const COLORREF corner = GetPixel(dc, 10, 10), right_of_apex = GetPixel(dc, 150, 40);
    const COLORREF inside = GetPixel(dc, 100, 150);
    ReleaseDC(host, dc);
    DestroyWindow(host);
    EXPECT_EQ(corner, RGB(0, 128, 0));
    EXPECT_EQ(right_of_apex, RGB(0, 128, 0));
    EXPECT_NE(inside, RGB(0, 128, 0));
}

}  // namespace
