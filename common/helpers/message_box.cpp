// The planner's one message box: text, caption, a footer line and the message-box flags.
#include "common/helpers/message_box.h"

#include "common/helpers/text_copy.h"

#include <cstring>

namespace {
char g_default_footer[260];
void (*g_after_message_box)() = nullptr;
}  // namespace

const char* default_footer() { return g_default_footer; }

void set_default_footer(const char* text) { copy_text(g_default_footer, text); }

void set_after_message_box_step(void (*step)()) { g_after_message_box = step; }

int show_message_box(WindowHandle owner, const char* text, const char* caption, const char* footer,
                     unsigned flags) {
    if (!footer || std::strlen(footer) <= 1) footer = g_default_footer;
    int answer = platform_show_message_box(owner, text ? text : "", caption ? caption : "", footer, flags);
    if (g_after_message_box) g_after_message_box();
    return answer;
}
