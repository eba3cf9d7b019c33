// Fixed-point number texts exactly as printf's "%W.Pf" and "%-W.Pf" print them, made without printf.
#include "planner/shell/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// The unpadded text: std::to_chars in fixed notation with a precision gives printf's correctly rounded digits.
std::size_t bare_fixed(char* out, double value, int precision) {
    if (std::isnan(value)) {
        const char* text = std::signbit(value) ? "-nan" : "nan";
        std::size_t n = std::strlen(text);
        std::memcpy(out, text, n);
        return n;
    }
    if (std::isinf(value)) {
        const char* text = value < 0 ? "-inf" : "inf";
        std::size_t n = std::strlen(text);
        std::memcpy(out, text, n);
        return n;
    }
    std::to_chars_result r = std::to_chars(out, out + NUMBER_TEXT_SIZE - 1, value, std::chars_format::fixed, precision);
    return static_cast<std::size_t>(r.ptr - out);
}

}  // namespace

char* append_fixed(char* end, double value, int precision, int width) {
    if (precision < 0) precision = 0;
    if (precision > 6) precision = 6;
    std::size_t pad_to = static_cast<std::size_t>(width < 0 ? -width : width);
    if (pad_to > NUMBER_TEXT_SIZE - 1) pad_to = NUMBER_TEXT_SIZE - 1;
    if (width > 0) {
        char digits[NUMBER_TEXT_SIZE];
        std::size_t n = bare_fixed(digits, value, precision);
        for (std::size_t i = n; i < pad_to; ++i) *end++ = ' ';
        std::memcpy(end, digits, n);
        return end + n;
    }
    std::size_t n = bare_fixed(end, value, precision);
    end += n;
    for (std::size_t i = n; i < pad_to; ++i) *end++ = ' ';
    return end;
}

std::size_t format_fixed(char* out, std::size_t size, double value, int precision, int width) {
    char text[NUMBER_TEXT_SIZE];
    std::size_t n = static_cast<std::size_t>(append_fixed(text, value, precision, width) - text);
    if (size == 0) return n;
    std::size_t kept = n < size - 1 ? n : size - 1;
    std::memcpy(out, text, kept);
    out[kept] = '\0';
    return n;
}
