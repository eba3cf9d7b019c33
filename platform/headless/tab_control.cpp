// Headless tab control: keeps the tab texts, selection and highlights for tests.
#include "platform/tab_control.h"
#include "platform/headless/tab_control_state.h"

#include <algorithm>

namespace {
std::vector<std::string> g_texts;
int g_selection = -1;
std::vector<int> g_highlights;
}  // namespace

std::vector<std::string>& headless_tab_texts() { return g_texts; }
int& headless_tab_selection() { return g_selection; }
std::vector<int>& headless_tab_highlights() { return g_highlights; }
void clear_headless_tabs() {
    g_texts.clear();
    g_selection = -1;
    g_highlights.clear();
}

void platform_tab_delete_all(WindowHandle) { g_texts.clear(); }
void platform_tab_insert(WindowHandle, int index, const char* text) {
    if (index < 0) index = 0;
    if (index > static_cast<int>(g_texts.size())) index = static_cast<int>(g_texts.size());
    g_texts.insert(g_texts.begin() + index, text ? text : "");
}
int platform_tab_count(WindowHandle) { return static_cast<int>(g_texts.size()); }
int platform_tab_row_count(WindowHandle) { return 1; }
int platform_tab_selection(WindowHandle) { return g_selection; }
void platform_tab_select(WindowHandle, int index) { g_selection = index; }
void platform_tab_highlight(WindowHandle, int index, int on) {
    auto it = std::find(g_highlights.begin(), g_highlights.end(), index);
    if (on && it == g_highlights.end()) g_highlights.push_back(index);
    if (!on && it != g_highlights.end()) g_highlights.erase(it);
}
