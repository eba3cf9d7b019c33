// Headless program starter: records each command line and returns what a test set.
#include "platform/program_launch.h"
#include "platform/headless/program_launch_log.h"

namespace {
std::vector<RecordedLaunch> g_launches;
int g_launch_result = 33;
int g_document_result = 1;
int (*g_launch_check)(const char*) = nullptr;
std::FILE* g_launch_echo = nullptr;

int launch_result(const char* command_line) {
    if (g_launch_echo) std::fprintf(g_launch_echo, "start: %s\n", command_line ? command_line : "");
    return g_launch_check ? g_launch_check(command_line ? command_line : "") : g_launch_result;
}
}  // namespace

std::vector<RecordedLaunch>& recorded_launches() { return g_launches; }
void clear_recorded_launches() {
    g_launches.clear();
    g_launch_result = 33;
    g_document_result = 1;
}
void set_launch_result(int result) { g_launch_result = result; }
void set_document_result(int result) { g_document_result = result; }
void set_launch_check(int (*check)(const char* command_line)) { g_launch_check = check; }
void set_launch_echo_to(std::FILE* out) { g_launch_echo = out; }

int platform_start_program(const char* command_line) {
    g_launches.push_back({command_line ? command_line : "", false, false});
    return launch_result(command_line);
}

int platform_start_minimized_program(const char* command_line) {
    g_launches.push_back({command_line ? command_line : "", false, false, true});
    return launch_result(command_line);
}

int platform_start_hidden_program(const char* command_line) {
    g_launches.push_back({command_line ? command_line : "", true, false});
    return launch_result(command_line);
}

int platform_open_document(const char* path) {
    g_launches.push_back({path ? path : "", false, true});
    return g_document_result;
}
