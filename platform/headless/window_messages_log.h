// Test hooks of the headless window messages: every message the planner sent, oldest first.
#pragma once
#include "platform/window_handle.h"

#include <string>
#include <vector>

// PointerMove: the screen position the pointer was moved to, in id (x) and code (y).
enum class WindowMessageKind {
    Command, PostedCommand, Notification, Close, Repaint, FrameRepaint, ToTop, Destroy, PointerMove
};

struct RecordedWindowMessage {
    WindowMessageKind kind;
    WindowHandle window;
    int id;    // the command id, or the notification's id
    int code;  // the notification's code
    WindowHandle from;
};

std::vector<RecordedWindowMessage>& recorded_window_messages();
void clear_recorded_window_messages();
// Called for each sent command and notification, as the real window procedure would be; null for none.
void set_window_message_handler(void (*on_command)(int id), void (*on_notification)(WindowHandle from, int id,
                                                                                     int code));
// Posted commands wait in a queue as Windows keeps them: the oldest one posted to `window` is taken from it
// (its id returned, -1 when none waits), so that a driver can deliver it to the window's procedure.
int take_posted_command(WindowHandle window);
// The text the last platform_set_window_text gave, and whether windows report themselves minimised.
const std::string& headless_window_text();
void set_headless_window_minimised(int minimised);
