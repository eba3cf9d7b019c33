// Bounded copying of text into the planner's fixed-size character fields.
#include "common/helpers/text_copy.h"

#include <cstring>

char* copy_text(char* dst, std::size_t size, const char* src) {
    if (size == 0) return dst;
    if (!src) src = "";
    std::size_t n = std::strlen(src);
    if (n > size - 1) n = size - 1;
    std::memmove(dst, src, n);
    dst[n] = '\0';
    return dst;
}

char* append_text(char* dst, std::size_t size, const char* src) {
    if (size == 0) return dst;
    std::size_t used = strnlen(dst, size);
    if (used >= size) {
        dst[size - 1] = '\0';
        return dst;
    }
    copy_text(dst + used, size - used, src);
    return dst;
}
