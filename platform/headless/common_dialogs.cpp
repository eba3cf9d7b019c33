// Headless font and colour choosers: they answer what a test queued.
#include "platform/common_dialogs.h"
#include "platform/headless/common_dialogs_log.h"

#include <cstring>
#include <deque>
#include <utility>

namespace {
std::deque<std::pair<int, std::string>> g_font_answers;
std::deque<int> g_colour_answers;
std::vector<RecordedChooser> g_choosers;
}  // namespace

void queue_font_answer(int points, const std::string& face) { g_font_answers.push_back({points, face}); }
void queue_colour_answer(int revert) { g_colour_answers.push_back(revert); }
const std::vector<RecordedChooser>& recorded_choosers() { return g_choosers; }
void clear_choosers() {
    g_font_answers.clear();
    g_colour_answers.clear();
    g_choosers.clear();
}

int platform_choose_font(WindowHandle, void* font, int min_points, int max_points, int printer_fonts, int* points) {
    g_choosers.push_back({true, min_points, max_points, printer_fonts});
    if (g_font_answers.empty()) return 0;
    auto answer = g_font_answers.front();
    g_font_answers.pop_front();
    char* face = static_cast<char*>(font) + 28;
    std::memset(face, 0, 32);
    std::strncpy(face, answer.second.c_str(), 31);
    *points = answer.first;
    return 1;
}

int platform_choose_colour(WindowHandle, uint32_t*, const char*, int* revert) {
    g_choosers.push_back({false, 0, 0, 0});
    *revert = 0;
    if (g_colour_answers.empty()) return 0;
    *revert = g_colour_answers.front();
    g_colour_answers.pop_front();
    return 1;
}
