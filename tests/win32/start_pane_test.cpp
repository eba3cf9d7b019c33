// The start pane as the planner shows it: the real pane in a window of its own, painted on the screen,
// saved as build/screenshots/start_pane.bmp and checked for its frame, notice text and splash picture.
#include "planner/shell/main_window_procs.h"
#include "planner/shell/main_window_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// build/screenshots/NAME: the test program runs from build/windows/bin.
std::string screenshot_path(const char* name) {
    char exe[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
    std::string path(exe, n);
    for (int up = 0; up < 3; ++up) path = path.substr(0, path.find_last_of("\\/"));
    path += "\\";
    CreateDirectoryA((path + "screenshots").c_str(), nullptr);
    return path + "screenshots\\" + name;
}

// Writes 32-bit top-down pixels as a bitmap file.
bool write_bitmap_file(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height) {
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = -height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size() * 4);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fwrite(&file, sizeof file, 1, f);
    std::fwrite(&info, sizeof info, 1, f);
    std::fwrite(pixels.data(), 4, pixels.size(), f);
    return std::fclose(f) == 0;
}

LRESULT CALLBACK host_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcA(window, message, wparam, lparam);
}

TEST(StartPane, PaintsItsFrameNoticeAndSplash) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = host_proc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "StartPaneHost";
    RegisterClassA(&wc);
    HWND host = CreateWindowExA(WS_EX_TOPMOST, "StartPaneHost", "Start pane", WS_POPUP | WS_VISIBLE, 0, 0, 660, 500,
                                nullptr, nullptr, instance, nullptr);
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
    MSG message;
    for (int i = 0; i < 20; ++i) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(20);
    }
    RECT client;
    GetClientRect(pane, &client);
    int w = client.right;
    int h = client.bottom;
    ASSERT_GT(w, 100);
    ASSERT_GT(h, 100);

    // The pane's pixels as they are on the screen.
    HDC screen = GetDC(pane);
    HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    GdiFlush();
    std::vector<std::uint32_t> pixels(static_cast<const std::uint32_t*>(bits),
                                      static_cast<const std::uint32_t*>(bits) + w * h);
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(pane, screen);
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
