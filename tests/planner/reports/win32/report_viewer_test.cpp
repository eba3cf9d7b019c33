// The Reports viewer as Windows shows it: a column divider moved, the figures are painted in their columns'
// new places, and a right click on a moved figure drills into the column it shows.
#include "planner/engine/run_driver.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/run_state.h"
#include "planner/model/scenario_tables.h"
#include "planner/reports/drill_dialog_steps.h"
#include "planner/reports/report_steps.h"
#include "planner/reports/report_viewer.h"
#include "tests/planner/reports/win32/bond_scenario.h"
#include "tests/win32/pane_pixels.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

RECT cell_rect(HWND list, int row, int column) {
    RECT r = {};
    r.top = column;
    r.left = LVIR_BOUNDS;
    SendMessageA(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    return r;
}

std::vector<std::uint32_t> painted(HWND list, int* width) {
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    Sleep(300);
    int height = 0;
    std::vector<std::uint32_t> pixels = read_window_pixels(list, width, &height);
    for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

// The Incoming report of the bond scenario: column 3 is the taxable income, the bonds' interest.
TEST(Win32ReportViewer, ADraggedColumnMovesItsFiguresAndARightClickDrillsTheColumnShown) {
    bond_scenario();
    register_report_dialogs();
    g_graph_colours[15] = RGB(200, 200, 200);  // the odd rows banded light grey under black text
    ASSERT_EQ(run_scenario(nullptr, 0), 1);
    ASSERT_TRUE(begin_report(REPORT_INCOMING));

    constexpr int ROW = 1;
    constexpr int COLUMN = 3;
    constexpr int WIDER = 120;
    int moved_by = 0, strip_pixels = 0, differing = 0;
    std::string drill_title;
    std::thread driver([&] {
        HWND viewer = wait_for_window("Incoming", 20000);
        if (!viewer) return;
        HWND list = nullptr;
        for (int waited = 0; waited < 5000; waited += 100) {
            list = FindWindowExA(viewer, nullptr, "SysListView32", nullptr);
            if (list && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > ROW) break;
            Sleep(100);
        }
        if (list) {
            int width = 0;
            const RECT before = cell_rect(list, ROW, COLUMN);
            const std::vector<std::uint32_t> old_pixels = painted(list, &width);
            // Column 2 made 120 pixels wider, as a drag of its right divider does.
            const LRESULT column_2 = SendMessageA(list, LVM_GETCOLUMNWIDTH, 2, 0);
            SendMessageA(list, LVM_SETCOLUMNWIDTH, 2, MAKELPARAM(column_2 + WIDER, 0));
            const RECT after = cell_rect(list, ROW, COLUMN);
            moved_by = after.left - before.left;
            const std::vector<std::uint32_t> new_pixels = painted(list, &width);
            save_window_picture(viewer, "report_viewer_dragged_column.bmp");
            // The taxable income's cell, its text and grid line, stands again 120 pixels further right.
            for (int y = before.top + 1; y < before.bottom - 1; ++y)
                for (int x = before.left; x < before.right && x + WIDER < width; ++x) {
                    const std::uint32_t was = old_pixels[static_cast<std::size_t>(y) * width + x];
                    if (((was >> 16) & 0xFF) + ((was >> 8) & 0xFF) + (was & 0xFF) < 300) ++strip_pixels;
                    if (new_pixels[static_cast<std::size_t>(y) * width + x + WIDER] != was) ++differing;
                }
            // A right click on the moved figure.
            POINT point{(after.left + after.right) / 2, (after.top + after.bottom) / 2};
            POINT on_screen = point;
            ClientToScreen(list, &on_screen);
            SetCursorPos(on_screen.x, on_screen.y);
            PostMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
            PostMessageA(list, WM_RBUTTONUP, 0, MAKELPARAM(point.x, point.y));
            if (HWND drill = wait_for_window("Taxable Income Age 61", 20000)) {
                drill_title = window_text(drill);
                PostMessageA(drill, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                for (int waited = 0; waited < 5000 && IsWindow(drill); waited += 100) Sleep(100);
            }
        }
        PostMessageA(viewer, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    show_report_viewer(GetModuleHandleA(nullptr), nullptr);
    driver.join();
    end_report(REPORT_INCOMING);
    EXPECT_EQ(moved_by, WIDER);
    EXPECT_GT(strip_pixels, 20) << "the taxable income shows in dark text";
    EXPECT_EQ(differing, 0) << "the cell is painted where its column now is";
    EXPECT_EQ(drill_title, "Taxable Income Age 61");
    EXPECT_EQ(g_drill_column, COLUMN);
    EXPECT_EQ(g_report_viewer_open, 0);
}

}  // namespace
