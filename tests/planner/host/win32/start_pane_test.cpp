// The start pane as the planner shows it: the real pane in a window of its own, painted on the screen,
// saved as build/screenshots/start_pane.bmp and checked for its frame, notice text and splash picture.
#include "planner/host/win32/main_window_procs.h"
#include "planner/host/main_window_state.h"
#include "tests/win32/pane_pixels.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(StartPane, PaintsItsFrameNoticeAndSplash) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND host = make_pane_host("StartPaneHost", 660, 500);
    ASSERT_NE(host, nullptr);
    WindowHandle saved_tabs = g_tab_control;
    WindowHandle saved_pane = g_graph_pane;
    HBITMAP saved_splash = g_splash_bitmap;
    g_tab_control = host;
    g_splash_bitmap = LoadBitmapA(instance, "splash");
    ASSERT_NE(g_splash_bitmap, nullptr);

    HWND pane = CreateDialogParamA(instance, "kqsoftware", host, start_pane_dialog_proc, 0);
    ASSERT_NE(pane, nullptr);
    ShowWindow(pane, SW_SHOW);
    UpdateWindow(pane);
    pump_messages(20);
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels = read_window_pixels(pane, &w, &h);
    ASSERT_GT(w, 100);
    ASSERT_GT(h, 100);
    EXPECT_TRUE(write_bitmap_file(screenshot_path("start_pane.bmp"), pixels, w, h));

    // Pixels are 0x00RRGGBB here.
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF; };
    std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
    EXPECT_GT(colours.size(), 20u) << "the pane looks blank";
    // The panel's light left edge and its shadow below the bottom edge.
    EXPECT_EQ(at(2, h / 2), 0xFFFFFFu);
    EXPECT_EQ(at(w / 2, h - 9 + 2), 0x9696AAu);
    EXPECT_EQ(at(w - 10, h / 3), 0x5A5A78u);
    // Some of the notice lines' light blue text.
    bool notice = false;
    for (std::uint32_t c : pixels) notice = notice || (c & 0xFFFFFF) == 0x9E9EFFu;
    EXPECT_TRUE(notice);

    DestroyWindow(pane);
    DestroyWindow(host);
    DeleteObject(g_splash_bitmap);
    g_splash_bitmap = saved_splash;
    g_tab_control = saved_tabs;
    g_graph_pane = saved_pane;
}

}  // namespace
