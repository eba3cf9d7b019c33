// Headless dialog buttons: remembers the check mark of each button of each dialog.
#include "platform/dialog_buttons.h"
#include "platform/headless/dialog_buttons_state.h"

namespace {
std::map<std::pair<WindowHandle, int>, int> g_checks;
}

int headless_button_checked(WindowHandle dialog, int control_id) {
    auto it = g_checks.find({dialog, control_id});
    return it == g_checks.end() ? -1 : it->second;
}
void clear_headless_buttons() { g_checks.clear(); }

void platform_set_button_checked(WindowHandle dialog, int control_id, int checked) {
    g_checks[{dialog, control_id}] = checked ? 1 : 0;
}

std::vector<std::pair<int, int>> button_checks_of(WindowHandle dialog) {
    std::vector<std::pair<int, int>> checks;
    for (const auto& [key, checked] : g_checks) {
        if (key.first == dialog) checks.push_back({key.second, checked});
    }
    return checks;
}
