// Headless message box: records each box and answers with what a test queued.
#include "platform/message_box.h"
#include "platform/headless/message_box_log.h"

#include <cstdio>
#include <deque>

namespace {
std::vector<RecordedBox> g_boxes;
std::deque<int> g_answers;
std::FILE* g_echo = nullptr;
}

std::vector<RecordedBox>& recorded_boxes() { return g_boxes; }
void clear_recorded_boxes() {
    g_boxes.clear();
    g_answers.clear();
}
void queue_box_answer(int answer) { g_answers.push_back(answer); }
void set_box_echo(bool on) { g_echo = on ? stderr : nullptr; }
void set_box_echo_to(std::FILE* out) { g_echo = out; }

namespace {
int record_box(const char* text, const char* caption, const char* footer, unsigned flags, bool classic) {
    g_boxes.push_back({text ? text : "", caption ? caption : "", footer ? footer : "", flags, classic});
    if (g_echo) std::fprintf(g_echo, "%s: %s\n", caption ? caption : "", text ? text : "");
    if (g_answers.empty()) return BOX_ANSWER_OK;
    int answer = g_answers.front();
    g_answers.pop_front();
    return answer;
}
}  // namespace

int platform_show_message_box(WindowHandle, const char* text, const char* caption, const char* footer,
                              unsigned flags) {
    return record_box(text, caption, footer, flags, false);
}

int platform_show_classic_message_box(WindowHandle, const char* text, const char* caption, unsigned flags) {
    return record_box(text, caption, "", flags, true);
}
