// Headless window messages: records each one and hands sent ones to a handler a test set.
#include "platform/window_messages.h"
#include "platform/headless/window_messages_log.h"

#include <deque>
#include <utility>

namespace {
std::vector<RecordedWindowMessage> g_messages;
std::deque<std::pair<WindowHandle, int>> g_posted;   // posted commands not yet taken
void (*g_on_command)(int) = nullptr;
void (*g_on_notification)(WindowHandle, int, int) = nullptr;
}  // namespace

std::vector<RecordedWindowMessage>& recorded_window_messages() { return g_messages; }
void clear_recorded_window_messages() {
    g_messages.clear();
    g_posted.clear();
}

int take_posted_command(WindowHandle window) {
    for (auto it = g_posted.begin(); it != g_posted.end(); ++it) {
        if (it->first != window) continue;
        const int id = it->second;
        g_posted.erase(it);
        return id;
    }
    return -1;
}
void set_window_message_handler(void (*on_command)(int), void (*on_notification)(WindowHandle, int, int)) {
    g_on_command = on_command;
    g_on_notification = on_notification;
}

void platform_send_command(WindowHandle window, int command_id) {
    g_messages.push_back({WindowMessageKind::Command, window, command_id, 0, nullptr});
    if (g_on_command) g_on_command(command_id);
}
void platform_post_command(WindowHandle window, int command_id) {
    g_messages.push_back({WindowMessageKind::PostedCommand, window, command_id, 0, nullptr});
    g_posted.emplace_back(window, command_id);
}
void platform_send_notification(WindowHandle window, WindowHandle from, int id, int code) {
    g_messages.push_back({WindowMessageKind::Notification, window, id, code, from});
    if (g_on_notification) g_on_notification(from, id, code);
}
void platform_post_close(WindowHandle window) {
    g_messages.push_back({WindowMessageKind::Close, window, 0, 0, nullptr});
}
void platform_repaint_window(WindowHandle window) {
    g_messages.push_back({WindowMessageKind::Repaint, window, 0, 0, nullptr});
}
void platform_bring_window_to_top(WindowHandle window) {
    g_messages.push_back({WindowMessageKind::ToTop, window, 0, 0, nullptr});
}
void platform_destroy_window(WindowHandle window) {
    g_messages.push_back({WindowMessageKind::Destroy, window, 0, 0, nullptr});
}
int platform_window_exists(WindowHandle window) { return window != nullptr; }

namespace {
std::string g_window_text;
int g_minimised = 0;
}  // namespace

const std::string& headless_window_text() { return g_window_text; }
void set_headless_window_minimised(int minimised) { g_minimised = minimised; }

void platform_set_window_text(WindowHandle, const char* text) { g_window_text = text ? text : ""; }
int platform_window_is_minimised(WindowHandle) { return g_minimised; }
void platform_repaint_window_frame(WindowHandle window) {
    g_messages.push_back({WindowMessageKind::FrameRepaint, window, 0, 0, nullptr});
}
void platform_set_wait_cursor(int) {}
void platform_move_pointer(int x, int y) {
    g_messages.push_back({WindowMessageKind::PointerMove, nullptr, x, y, nullptr});
}
