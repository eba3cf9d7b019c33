// Headless version record: answers with what a test set (NT 6.1 workstation unless told otherwise).
#include "platform/os_version.h"
#include "platform/headless/os_version_setting.h"

namespace {
OsVersionRecord g_record = {OS_PLATFORM_NT, 6, 1, OS_PRODUCT_WORKSTATION};
int g_extended_ok = 1;
int g_plain_ok = 1;
int g_module_loads = 1;
}  // namespace

void set_os_version(const OsVersionRecord& record, int extended_ok, int plain_ok) {
    g_record = record;
    g_extended_ok = extended_ok;
    g_plain_ok = plain_ok;
}
void set_module_loads(int loads) { g_module_loads = loads; }

int platform_read_os_version(int extended, OsVersionRecord* out) {
    if (!out || !(extended ? g_extended_ok : g_plain_ok)) return 0;
    *out = g_record;
    if (!extended) out->product_type = 0;
    return 1;
}

int platform_module_loads(const char*) { return g_module_loads; }
