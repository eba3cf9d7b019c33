// Headless control states: remembers which controls of each dialog were disabled.
#include "platform/control_state.h"

#include <set>
#include <utility>

namespace {
std::set<std::pair<WindowHandle, int>> g_disabled;
}

void platform_enable_control(WindowHandle dialog, int control_id, int enabled) {
    if (enabled)
        g_disabled.erase({dialog, control_id});
    else
        g_disabled.insert({dialog, control_id});
}

int platform_is_control_enabled(WindowHandle dialog, int control_id) {
    return g_disabled.count({dialog, control_id}) ? 0 : 1;
}
