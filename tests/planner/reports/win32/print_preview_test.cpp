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
#include "platform/win32/control_text.h"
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

bool dark(std::uint32_t p) {
    std::uint32_t c = p & 0xFFFFFF;
    int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return r < 100 && g < 100 && b < 100;
}

// Dark pixels inside the page area, two pixels in from its black outline: the page's own text.
int inked_pixels(const std::vector<std::uint32_t>& pixels, int w, int h) {
    int n = 0;
    for (int y = 22; y < h - 62; ++y)
        for (int x = 41; x < w - 41; ++x)
            if (dark(pixels[static_cast<std::size_t>(y) * w + x])) ++n;
    return n;
}

// Dark pixels inside control `id` (its caption), and whether the control is as wide as its text in its font.
int caption_pixels(HWND dialog, int id, const std::vector<std::uint32_t>& pixels, int w, bool* fits) {
    HWND control = GetDlgItem(dialog, id);
    RECT r = {};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    *fits = r.right - r.left >= control_text_width(dialog, id) + (id == 104 ? 16 : 6);
    int n = 0;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
        for (int x = r.left + 2; x < r.right - 2; ++x)
            if (dark(pixels[static_cast<std::size_t>(y) * w + x])) ++n;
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
    std::vector<std::pair<int, int>> captions;   // per control: dark pixels, 1 when its text fits
    std::thread driver([&] {
        HWND dialog = wait_for_window("Print Preview");
        if (!dialog) return;
        // The picture once the dialog and its buttons have painted.
        Sleep(300);
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Sleep(300);
        first = read_window_pixels(dialog, &w, &h);
        write_bitmap_file(screenshot_path("print_preview.bmp"), first, w, h);
        for (int id : {1, 112, 113, 105, 107, 106, 104}) {
            bool fits = false;
            const int ink = caption_pixels(dialog, id, first, w, &fits);
            captions.push_back({ink, fits ? 1 : 0});
        }
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(113, BN_CLICKED), 0);
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Sleep(300);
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
    // The title page's title and the listing's lines are drawn on the page, not only its frame.
    EXPECT_GT(inked_pixels(first, w, h), 30) << "build/screenshots/print_preview.bmp shows a blank page";
    EXPECT_GT(inked_pixels(second, w, h), 200) << "build/screenshots/print_preview_page1.bmp shows a blank page";
    ASSERT_EQ(captions.size(), 7u);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        // The worded captions (Close, Help, Fit to page) show ink; "<<", ">>", "+" and "-" are too thin to count.
        if (i == 0 || i == 5 || i == 6) EXPECT_GT(captions[i].first, 10) << "control " << i << " shows no caption";
        EXPECT_EQ(captions[i].second, 1) << "control " << i << " is narrower than its caption";
    }
    EXPECT_NE(first, second);
    EXPECT_TRUE(zoom_enabled);
    EXPECT_FALSE(zoom_after_fit);
    EXPECT_EQ(g_preview_fit, 0);
    EXPECT_EQ(g_preview_open, 0);
    g_preview_fit = 1;
}
