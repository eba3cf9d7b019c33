// The planner's one message box: text, caption, a footer line and the message-box flags.
#pragma once
#include "platform/message_box.h"
#include "platform/window_handle.h"

// Shows the box, then runs the program's after-box step (the planner brings its open dialogs back to the top). A footer of at most one character (callers
// usually pass " ") is replaced by the default footer. `flags` are the BOX_ flags of platform/message_box.h.
// Returns 1 (OK), 2 (Cancel), 6 (Yes), 7 (No) or 0 with the task dialog, else the classic box's answer.
int show_message_box(WindowHandle owner, const char* text, const char* caption, const char* footer, unsigned flags);

// The footer shown in place of a one-character footer; empty unless configured.
const char* default_footer();
void set_default_footer(const char* text);

// The step run after every box closes; none until a program installs one.
void set_after_message_box_step(void (*step)());
