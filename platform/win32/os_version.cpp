// Win32 version record: GetVersionExA with the extended record (156 bytes), else the plain one (148 bytes).
#include "platform/os_version.h"

#include <windows.h>

int platform_read_os_version(int extended, OsVersionRecord* out) {
    if (!out) return 0;
    OSVERSIONINFOEXA info = {};
    info.dwOSVersionInfoSize = extended ? sizeof(OSVERSIONINFOEXA) : sizeof(OSVERSIONINFOA);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    BOOL ok = GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info));
#pragma GCC diagnostic pop
    if (!ok) return 0;
    out->platform_id = static_cast<int>(info.dwPlatformId);
    out->major = static_cast<int>(info.dwMajorVersion);
    out->minor = static_cast<int>(info.dwMinorVersion);
    out->product_type = extended ? info.wProductType : 0;
    return 1;
}

int platform_module_loads(const char* name) {
    HMODULE module = LoadLibraryA(name);
    if (!module) return 0;
    FreeLibrary(module);
    return 1;
}
