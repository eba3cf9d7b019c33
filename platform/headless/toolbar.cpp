// Headless toolbar: records the enabled state of each button named.
#include "platform/toolbar.h"
#include "platform/headless/toolbar_state.h"

namespace {
std::map<int, int> g_buttons;
int g_shows = 0;
}

std::map<int, int>& headless_toolbar_buttons() { return g_buttons; }
void clear_headless_toolbar() { g_buttons.clear(); }

void platform_set_toolbar(WindowHandle) {}
void platform_show_toolbar() { ++g_shows; }
int headless_toolbar_shows() { return g_shows; }
void platform_enable_toolbar_button(int command_id, int enabled) { g_buttons[command_id] = enabled ? 1 : 0; }
