// Headless string table: the same texts the Windows resources carry, compiled in.
#include "platform/string_table.h"

#include <cstring>

namespace {

struct StringText {
    unsigned id;
    const char* text;
};

#define STRING_TEXT(id, text) {id, text},
const StringText g_string_texts[] = {
#include "resources/kqpnr16/string_texts.def"
};
#undef STRING_TEXT

}  // namespace

int platform_load_string(unsigned id, char* out, std::size_t size) {
    if (!out || size == 0) return 0;
    out[0] = '\0';
    for (const StringText& entry : g_string_texts) {
        if (entry.id != id) continue;
        std::size_t n = std::strlen(entry.text);
        if (n > size - 1) n = size - 1;
        std::memcpy(out, entry.text, n);
        out[n] = '\0';
        return static_cast<int>(n);
    }
    return 0;
}
