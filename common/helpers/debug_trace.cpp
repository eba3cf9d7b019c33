// The debug trace dump.tmp: written line by line while the DUMPIT switch is given.
#include "common/helpers/debug_trace.h"

#include "common/helpers/folders.h"

#include <cstdarg>
#include <cstdio>

int g_debug_log_enabled = 0;

namespace {
std::FILE* g_debug_log = nullptr;
}  // namespace

void open_debug_trace() {
    if (!g_debug_log_enabled || g_debug_log) return;
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, "dump.tmp");
    g_debug_log = std::fopen(path, "w");
}

void close_debug_trace() {
    if (g_debug_log) std::fclose(g_debug_log);
    g_debug_log = nullptr;
}

int debug_trace_is_open() { return g_debug_log ? 1 : 0; }

void debug_trace(const char* format, ...) {
    if (!g_debug_log) return;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(g_debug_log, format, args);
    va_end(args);
    std::fflush(g_debug_log);
}
