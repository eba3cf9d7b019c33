// Win32 string table: the STRINGTABLE resource of the running program.
#include "platform/string_table.h"

#include <windows.h>

int platform_load_string(unsigned id, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    int n = LoadStringA(GetModuleHandleA(nullptr), id, out, static_cast<int>(size));
    if (n <= 0) {
        out[0] = '\0';
        return 0;
    }
    return n;
}
