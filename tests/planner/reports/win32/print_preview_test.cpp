// The print preview as Windows shows it: a listing's title page and its next page painted into the dialog,
// ">>" changing what shows, Fit to page greying the zoom buttons, and Close ending it.
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_preview.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_reset.h"
#include "common/helpers/text_copy.h"
#include "tests/win32/pane_pixels.h"
#include "tests/win32/window_driver.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string preview_data_folder() {
    char base[MAX_PATH] = "";
    GetTempPathA(sizeof base, base);
    std::string folder = std::string(base) + "nestward-preview-" + std::to_string(GetTickCount()) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

// Pixels that are neither the page's white nor the frame's greys.
int inked_pixels(const std::vector<std::uint32_t>& pixels) {
    int n = 0;
    for (std::uint32_t p : pixels) {
        std::uint32_t c = p & 0xFFFFFF;
        int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        if (r < 100 && g < 100 && b < 100) ++n;
    }
    return n;
}

}  // namespace

TEST(Win32PrintPreview, ShowsTheTitlePageThenTheNextPageAndCloses) {
    reset_scenario();
    std::string folder = preview_data_folder();
    copy_text(g_data_folder, folder.c_str());
    {
        std::ofstream page(folder + "page1");
        page << "          Financial Results\n";
        for (int i = 0; i < 30; ++i) page << "          Line " << i << " of the listing with some words\n";
        page << "Dooooone";
    }
    register_print_dialogs();
    g_print_code = 0;
    g_report_page_count = 1;
    g_preview_fit = 1;

    std::vector<std::uint32_t> first, second;
    int w = 0, h = 0;
    bool zoom_enabled = false, zoom_after_fit = true;
    std::thread driver([&] {
        HWND dialog = wait_for_window("Print Preview");
        if (!dialog) return;
        UpdateWindow(dialog);
        first = read_window_pixels(dialog, &w, &h);
        write_bitmap_file(screenshot_path("print_preview.bmp"), first, w, h);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(113, BN_CLICKED), 0);
        UpdateWindow(dialog);
        second = read_window_pixels(dialog, &w, &h);
        write_bitmap_file(screenshot_path("print_preview_page1.bmp"), second, w, h);
        zoom_enabled = IsWindowEnabled(GetDlgItem(dialog, 105)) != FALSE;
        CheckDlgButton(dialog, 104, BST_UNCHECKED);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(104, BN_CLICKED), 0);
        zoom_after_fit = IsWindowEnabled(GetDlgItem(dialog, 105)) != FALSE;
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    show_print_preview(nullptr);
    driver.join();
    ASSERT_FALSE(first.empty());
    EXPECT_GT(inked_pixels(first), 200);
    EXPECT_GT(inked_pixels(second), 200);
    EXPECT_NE(first, second);
    EXPECT_TRUE(zoom_enabled);
    EXPECT_FALSE(zoom_after_fit);
    EXPECT_EQ(g_preview_fit, 0);
    EXPECT_EQ(g_preview_open, 0);
    g_preview_fit = 1;
}
