// Win32 registry: RegCreateKeyExA, RegQueryValueExA and RegSetValueExA under HKEY_CURRENT_USER.
#include "platform/registry.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace {
const char* value_name(const char* name) { return (name && name[0]) ? name : nullptr; }
}  // namespace

int platform_registry_create_key(const char* subkey, int* created) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, subkey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition) !=
        ERROR_SUCCESS)
        return 0;
    RegCloseKey(key);
    if (created) *created = disposition == REG_CREATED_NEW_KEY ? 1 : 0;
    return 1;
}

int platform_registry_read_string(const char* subkey, const char* name, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, subkey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return 0;
    DWORD type = 0;
    DWORD length = 0;
    int ok = 0;
    if (RegQueryValueExA(key, value_name(name), nullptr, &type, nullptr, &length) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // The stored data is a count of bytes that need not end with a zero: read all of it, then cut and
        // terminate it ourselves.
        std::vector<BYTE> data(length + 1, 0);
        DWORD got = length;
        if (RegQueryValueExA(key, value_name(name), nullptr, &type, data.data(), &got) == ERROR_SUCCESS) {
            std::size_t n = got;
            while (n > 0 && data[n - 1] == 0) --n;
            if (n > size - 1) n = size - 1;
            std::memcpy(out, data.data(), n);
            out[n] = '\0';
            ok = 1;
        }
    }
    RegCloseKey(key);
    return ok;
}

int platform_registry_write_string(const char* subkey, const char* name, const char* text) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, subkey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return 0;
    const char* data = text ? text : "";
    LONG result = RegSetValueExA(key, value_name(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(data),
                                 static_cast<DWORD>(std::strlen(data) + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? 1 : 0;
}
