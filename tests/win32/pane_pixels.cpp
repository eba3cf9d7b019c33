// Reading what a window shows on the screen and saving it under build/screenshots.
#include "tests/win32/pane_pixels.h"

#include <algorithm>
#include <cstdio>
#include <set>

std::string screenshot_path(const char* name) {
    char exe[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
    std::string path(exe, n);
    for (int up = 0; up < 3; ++up) path = path.substr(0, path.find_last_of("\\/"));
    path += "\\";
    CreateDirectoryA((path + "screenshots").c_str(), nullptr);
    return path + "screenshots\\" + name;
}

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

namespace {

// The w x h pixels at (x, y) of dc, copied with BitBlt.
std::vector<std::uint32_t> copy_dc_pixels(HDC dc, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return {};
    HDC copy = CreateCompatibleDC(dc);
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
    BitBlt(copy, 0, 0, w, h, dc, x, y, SRCCOPY);
    GdiFlush();
    std::vector<std::uint32_t> pixels(static_cast<const std::uint32_t*>(bits),
                                      static_cast<const std::uint32_t*>(bits) + w * h);
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    return pixels;
}

}  // namespace

std::vector<std::uint32_t> read_window_pixels(HWND window, int* width, int* height) {
    RECT client;
    GetClientRect(window, &client);
    *width = client.right;
    *height = client.bottom;
    HDC screen = GetDC(window);
    std::vector<std::uint32_t> pixels = copy_dc_pixels(screen, 0, 0, client.right, client.bottom);
    ReleaseDC(window, screen);
    return pixels;
}

std::vector<std::uint32_t> read_screen_pixels(const RECT& on_screen) {
    HDC screen = GetDC(nullptr);
    std::vector<std::uint32_t> pixels = copy_dc_pixels(screen, on_screen.left, on_screen.top,
                                                       on_screen.right - on_screen.left, on_screen.bottom - on_screen.top);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::size_t save_window_picture(HWND window, const char* name) {
    UpdateWindow(window);
    Sleep(200);
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels = read_window_pixels(window, &width, &height);
    if (pixels.empty()) return 0;
    for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
    if (!write_bitmap_file(screenshot_path(name), pixels, width, height)) return 0;
    return std::set<std::uint32_t>(pixels.begin(), pixels.end()).size();
}

int clear_colour_pixels(const std::vector<std::uint32_t>& pixels, int width, int from_x, int to_x) {
    if (width <= 0) return 0;
    int n = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const int x = static_cast<int>(i % static_cast<std::size_t>(width));
        if (x < from_x || x >= to_x) continue;
        const int r = (pixels[i] >> 16) & 0xFF, g = (pixels[i] >> 8) & 0xFF, b = pixels[i] & 0xFF;
        const int high = std::max({r, g, b}), low = std::min({r, g, b});
        if (high - low >= 100) ++n;
    }
    return n;
}

void pump_messages(int rounds) {
    MSG message;
    for (int i = 0; i < rounds; ++i) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(20);
    }
}

namespace {
LRESULT CALLBACK host_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcA(window, message, wparam, lparam);
}
}  // namespace

HWND make_pane_host(const char* class_name, int width, int height) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = host_proc;
    wc.hInstance = instance;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = class_name;
    RegisterClassA(&wc);
    return CreateWindowExA(WS_EX_TOPMOST, class_name, class_name, WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                           nullptr, instance, nullptr);
}
