// The tidying of one field text: quotes at the ends, trailing punctuation, leading blanks.
#include "common/helpers/field_trim.h"

#include <cstring>

namespace {
bool is_letter_or_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

void trim_field_text_keeping(char* text, int keep_percent) {
    if (!text) return;
    std::size_t n = std::strlen(text);
    if (n == 0) return;
    if (text[0] == '"') text[0] = ' ';
    if (text[n - 1] == '"') text[n - 1] = ' ';
    while (n > 0 && !is_letter_or_digit(text[n - 1]) && !(keep_percent && text[n - 1] == '%')) --n;
    text[n] = '\0';
    std::size_t first = 0;
    while (first < n && text[first] == ' ') ++first;
    if (first == n) return;
    std::memmove(text, text + first, n - first + 1);
}
