// The drill-down dialog as Windows shows it: the lines of the drilled cell in its list under the drilled
// figure's title, printing them, closing; and a printed report page drawn onto a memory bitmap.
#include "planner/model/run_state.h"
#include "planner/reports/drill_dialog_steps.h"
#include "planner/reports/drill_lines.h"
#include "planner/reports/report_page.h"
#include "planner/model/report_state.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_reset.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "platform/win32/drawing_gdi.h"
#include "tests/planner/reports/win32/bond_scenario.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

TEST(Win32DrillDialog, ListsTheDrilledLinesPrintsThemAndCloses) {
    bond_scenario();
    register_report_dialogs();
    g_drill_category = 8;
    g_drill_column = 3;
    g_drill_year = 60;
    copy_text(g_drill_caption, "Taxable Income -- Age 60");

    int count = -1;
    std::string first, title;
    bool open_after_print = false;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Taxable Income -- Age 60");
        if (!dialog) return;
        title = window_text(dialog);
        HWND list = GetDlgItem(dialog, DRILL_LIST_CONTROL);
        count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        char text[200] = "";
        if (count > 0) SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
        first = text;
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(DRILL_PRINT_BUTTON, BN_CLICKED), 0);
        open_after_print = IsWindow(dialog) != FALSE;
        PostMessageA(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    std::intptr_t result = show_drill1_dialog(GetModuleHandleA(nullptr), nullptr);
    driver.join();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(title, "Taxable Income -- Age 60");
    ASSERT_GT(count, 0);
    EXPECT_EQ(count, g_drill_line_count);
    EXPECT_EQ(first, "Bonds (Interest)\t        $500.00");
    EXPECT_TRUE(open_after_print);
    EXPECT_EQ(g_drill_active, 0);
}

TEST(Win32ReportPage, DrawsTheTableOntoAMemoryBitmap) {
    std::string folder = temp_data_folder("page");
    copy_text(g_data_folder, folder.c_str());
    {
        std::ofstream page(folder + "rpage1");
        page << " Age\tNet Worth\n---------------------------\n\n 65.0\t1000.00\n 66.0\t2000.00\nDooone\n";
    }
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 850;
    info.bmiHeader.biHeight = 1100;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    PatBlt(dc, 0, 0, 850, 1100, WHITENESS);
    for (int i = 0; i < 4; ++i) g_page_margins_device[i] = 100;
    g_report_banding = 1;
    g_graph_colours[15] = RGB(200, 200, 200);
    DrawSurface* surface = make_gdi_surface(dc);
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(draw_report_page(surface, "rpage1", 1, 1));
    free_draw_surface(surface);
    int dark = 0;
    for (int y = 0; y < 1100; y += 2)
        for (int x = 0; x < 850; x += 2)
            if ((GetPixel(dc, x, y) & 0xFFFFFF) != 0xFFFFFF) ++dark;
    EXPECT_GT(dark, 100);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    g_report_banding = 0;
}
