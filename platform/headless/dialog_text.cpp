// Headless dialog controls: texts a test set per dialog and control.
#include "platform/dialog_text.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/drawing_recording.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {
std::map<std::pair<WindowHandle, int>, std::string> g_control_texts;
std::vector<std::pair<WindowHandle, std::string>> g_notices;
}  // namespace

void set_control_text(WindowHandle dialog, int control_id, const char* text) {
    g_control_texts[{dialog, control_id}] = text ? text : "";
}

void clear_control_texts() { g_control_texts.clear(); }

std::size_t platform_read_control_text(WindowHandle dialog, int control_id, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    auto it = g_control_texts.find({dialog, control_id});
    if (it == g_control_texts.end()) return 0;
    std::size_t n = it->second.size();
    if (n > size - 1) n = size - 1;
    std::memcpy(out, it->second.data(), n);
    out[n] = '\0';
    return n;
}

std::vector<std::pair<int, std::string>> control_texts_of(WindowHandle dialog) {
    std::vector<std::pair<int, std::string>> texts;
    for (const auto& [key, text] : g_control_texts) {
        if (key.first == dialog) texts.push_back({key.second, text});
    }
    return texts;
}

DrawSurface* platform_dialog_surface(WindowHandle, int* width, int* height) {
    if (width) *width = 400;
    if (height) *height = 200;
    return make_recording_surface(400, 200, 96);
}

void platform_release_dialog_surface(WindowHandle dialog, DrawSurface* surface) {
    if (!surface) return;
    g_notices.push_back({dialog, recording_text(surface)});
    free_draw_surface(surface);
}

std::vector<std::pair<WindowHandle, std::string>>& recorded_dialog_notices() { return g_notices; }
