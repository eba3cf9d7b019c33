// Headless help: records each call and returns what a test set.
#include "platform/help.h"
#include "platform/headless/help_log.h"

namespace {
std::vector<RecordedHelpCall> g_help_calls;
std::intptr_t g_help_result = 1;

std::intptr_t record(bool html_help, const char* file, unsigned command, std::uintptr_t data) {
    g_help_calls.push_back({html_help, file ? file : "", command, data});
    return g_help_result;
}
}  // namespace

std::vector<RecordedHelpCall>& recorded_help_calls() { return g_help_calls; }
void clear_recorded_help_calls() { g_help_calls.clear(); }
void set_help_result(std::intptr_t result) { g_help_result = result; }

std::intptr_t platform_html_help(WindowHandle, const char* file, unsigned command, std::uintptr_t data) {
    return record(true, file, command, data);
}

std::intptr_t platform_win_help(WindowHandle, const char* file, unsigned command, std::uintptr_t data) {
    return record(false, file, command, data);
}
