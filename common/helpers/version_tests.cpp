// The Windows version tests of start-up: each returns 1 or 0 and keeps no state.
#include "common/helpers/version_tests.h"

#include "common/helpers/windows_version.h"
#include "platform/os_version.h"

namespace {

struct Version {
    int known;     // 0 when both calls failed
    int extended;  // 1 when the extended record was read (only then is the product type known)
    OsVersionRecord record;
};

Version read_version() {
    Version v = {0, 0, {}};
    if (platform_read_os_version(1, &v.record)) {
        v.known = 1;
        v.extended = 1;
    } else if (platform_read_os_version(0, &v.record)) {
        v.known = 1;
    }
    return v;
}

bool is_workstation(const Version& v) {
    return v.extended && v.record.product_type == OS_PRODUCT_WORKSTATION;
}

}  // namespace

std::int32_t is_windows_95() {
    Version v = read_version();
    return v.known && v.record.platform_id == OS_PLATFORM_9X && v.record.major == 4 && v.record.minor == 0;
}

std::int32_t is_windows_98() {
    Version v = read_version();
    return v.known && v.record.platform_id == OS_PLATFORM_9X && v.record.major == 4 && v.record.minor == 10;
}

std::int32_t is_windows_2000() {
    Version v = read_version();
    return v.known && v.record.platform_id == OS_PLATFORM_NT && v.record.major == 5 && v.record.minor == 0;
}

std::int32_t is_windows_xp() {
    Version v = read_version();
    return v.known && v.record.platform_id == OS_PLATFORM_NT && v.record.major == 5 && v.record.minor == 1 &&
           is_workstation(v);
}

std::int32_t is_windows_nt6() {
    Version v = read_version();
    return v.known && v.record.platform_id == OS_PLATFORM_NT && v.record.major == 6 && is_workstation(v);
}

std::int32_t is_windows_7() {
    Version v = read_version();
    return v.known && v.record.platform_id == OS_PLATFORM_NT && v.record.major == 6 && v.record.minor == 1 &&
           is_workstation(v);
}

std::int32_t is_windows_newer_than_7() {
    Version v = read_version();
    return v.known && v.record.platform_id == OS_PLATFORM_NT && v.record.major > 6 && is_workstation(v);
}

std::int32_t task_dialog_available() {
    if (!g_os_is_nt6) return 0;
    return platform_module_loads("comctl32.dll") ? 1 : 0;
}

void run_windows_version_tests() {
    g_os_is_nt6 = is_windows_nt6();
    g_task_dialog_ok = task_dialog_available();
    g_os_is_xp = is_windows_xp();
    g_os_is_95 = is_windows_95();
    g_os_is_98 = is_windows_98();
    g_os_is_9x = g_os_is_95 || g_os_is_98;
    g_os_is_2000 = is_windows_2000();
    g_os_is_7 = is_windows_7();
}
