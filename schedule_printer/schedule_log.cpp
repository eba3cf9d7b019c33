// The schedule printer's log.
#include "schedule_printer/schedule_log.h"

#include <cstdarg>
#include <cstdio>

namespace {
std::FILE* g_log_file = nullptr;
}  // namespace

int open_schedule_log(const char* path) {
    close_schedule_log();
    g_log_file = std::fopen(path, "w");
    return g_log_file ? 1 : 0;
}

void write_schedule_log(const char* format, ...) {
    if (!g_log_file) return;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(g_log_file, format, args);
    va_end(args);
    std::fputc('\n', g_log_file);
    std::fflush(g_log_file);
}

void close_schedule_log() {
    if (g_log_file) std::fclose(g_log_file);
    g_log_file = nullptr;
}
