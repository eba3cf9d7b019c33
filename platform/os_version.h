// The Windows version as the system reports it, and whether a system module can be loaded.
#pragma once

struct OsVersionRecord {
    int platform_id;   // 1 Windows 9x, 2 NT
    int major;
    int minor;
    int product_type;  // 1 workstation; known only from the extended record
};

constexpr int OS_PLATFORM_9X = 1;
constexpr int OS_PLATFORM_NT = 2;
constexpr int OS_PRODUCT_WORKSTATION = 1;

// Asks for the extended version record (extended 1) or the plain one (0); returns 0 when the call fails.
int platform_read_os_version(int extended, OsVersionRecord* out);
// 1 when the module loads (it is released again at once).
int platform_module_loads(const char* name);
