// Headless window geometry: rectangles a test set; moves are recorded and applied to them.
#include "platform/window_geometry.h"
#include "platform/headless/window_geometry_setting.h"

#include <map>

namespace {
int g_screen_width = 1024;
int g_screen_height = 768;
std::map<WindowHandle, ScreenRect> g_windows;
std::vector<RecordedMove> g_moves;
}  // namespace

void set_screen_size(int width, int height) {
    g_screen_width = width;
    g_screen_height = height;
}

void set_window_rect(WindowHandle window, const ScreenRect& rect) { g_windows[window] = rect; }

std::vector<RecordedMove>& recorded_moves() { return g_moves; }

void clear_window_geometry() {
    g_windows.clear();
    g_moves.clear();
    g_screen_width = 1024;
    g_screen_height = 768;
}

int platform_get_window_rect(WindowHandle window, ScreenRect* rect) {
    auto it = g_windows.find(window);
    if (it == g_windows.end()) {
        *rect = {0, 0, 0, 0};
        return 0;
    }
    *rect = it->second;
    return 1;
}

void platform_get_screen_size(int* width, int* height) {
    *width = g_screen_width;
    *height = g_screen_height;
}

void platform_move_window(WindowHandle window, int x, int y) {
    g_moves.push_back({window, x, y});
    auto it = g_windows.find(window);
    if (it == g_windows.end()) return;
    ScreenRect& r = it->second;
    r = {x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
}
