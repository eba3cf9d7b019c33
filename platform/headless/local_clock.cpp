// Headless local clock: the time a test set, else the machine's local time.
#include "platform/local_clock.h"
#include "platform/headless/local_clock_setting.h"

#include <ctime>

namespace {
bool g_fixed = false;
LocalTime g_fixed_time{};
}  // namespace

void set_local_time(const LocalTime& now) {
    g_fixed_time = now;
    g_fixed = true;
}

void use_real_local_time() { g_fixed = false; }

LocalTime platform_local_time() {
    if (g_fixed) return g_fixed_time;
    std::time_t seconds = std::time(nullptr);
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &seconds);
#else
    localtime_r(&seconds, &parts);
#endif
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}
