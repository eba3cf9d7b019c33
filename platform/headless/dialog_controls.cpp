// Headless dialog controls: remembers which controls are greyed out and the text limit of each field.
#include "platform/dialog_controls.h"
#include "platform/headless/dialog_controls_state.h"

#include <map>
#include <utility>

namespace {
std::map<std::pair<WindowHandle, int>, int> g_enabled;
std::map<std::pair<WindowHandle, int>, int> g_limits;
std::map<WindowHandle, int> g_windows_enabled;
}  // namespace

void platform_enable_control(WindowHandle dialog, int control_id, int enabled) {
    g_enabled[{dialog, control_id}] = enabled ? 1 : 0;
}

int platform_is_control_enabled(WindowHandle dialog, int control_id) {
    auto it = g_enabled.find({dialog, control_id});
    return it == g_enabled.end() ? 1 : it->second;
}

void platform_enable_window(WindowHandle window, int enabled) {
    if (window) g_windows_enabled[window] = enabled ? 1 : 0;
}

int platform_is_window_enabled(WindowHandle window) {
    auto it = g_windows_enabled.find(window);
    return it == g_windows_enabled.end() ? 1 : it->second;
}

void platform_limit_control_text(WindowHandle dialog, int control_id, int characters) {
    g_limits[{dialog, control_id}] = characters;
}

int headless_control_text_limit(WindowHandle dialog, int control_id) {
    auto it = g_limits.find({dialog, control_id});
    return it == g_limits.end() ? 0 : it->second;
}

void clear_headless_controls() {
    g_enabled.clear();
    g_limits.clear();
    g_windows_enabled.clear();
}
