// Fixed-point number texts exactly as printf's "%W.Pf" and "%-W.Pf" print them, made without printf.
#include "common/helpers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using Wide = unsigned __int128;

// Decimal digits of q into out; returns their count.
std::size_t wide_digits(char* out, Wide q) {
    if (q <= UINT64_MAX) {
        return static_cast<std::size_t>(std::to_chars(out, out + 40, static_cast<uint64_t>(q)).ptr - out);
    }
    char reversed[40];
    std::size_t n = 0;
    while (q) {
        reversed[n++] = static_cast<char>('0' + static_cast<int>(q % 10));
        q /= 10;
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    return n;
}

// The exact fixed text of a finite value below 2^60, rounded to nearest with ties to even as printf rounds:
// value = m x 2^e exactly, so value x 10^p = m x 5^p x 2^(e+p) is an integer that a shift scales. Returns 0 for a
// value it does not take (the general conversion then prints it).
std::size_t exact_fixed(char* out, double value, int precision) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    int exponent_field = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int e;
    if (exponent_field == 0) {
        e = 1 - 1075;
    } else {
        mantissa |= uint64_t{1} << 52;
        e = exponent_field - 1075;
    }
    if (e > 7) return 0;   // 2^60 and above
    static const uint32_t FIVES[7] = {1, 5, 25, 125, 625, 3125, 15625};
    Wide n = static_cast<Wide>(mantissa) * FIVES[precision];   // below 2^67
    int shift = e + precision;
    Wide q;
    if (shift >= 0) {
        q = n << shift;
    } else if (-shift > 100) {
        q = 0;   // far below half a unit of the last place
    } else {
        int s = -shift;
        q = n >> s;
        Wide rest = n & ((Wide{1} << s) - 1);
        Wide half = Wide{1} << (s - 1);
        if (rest > half || (rest == half && (q & 1))) ++q;
    }
    char digits[48];
    std::size_t count = wide_digits(digits, q);
    char* p = out;
    if (bits >> 63) *p++ = '-';
    std::size_t whole = count > static_cast<std::size_t>(precision) ? count - precision : 0;
    if (whole == 0) {
        *p++ = '0';
    } else {
        std::memcpy(p, digits, whole);
        p += whole;
    }
    if (precision > 0) {
        *p++ = '.';
        for (std::size_t i = count; i < static_cast<std::size_t>(precision); ++i) *p++ = '0';
        std::size_t fraction = count - whole;
        std::memcpy(p, digits + whole, fraction);
        p += fraction;
    }
    return static_cast<std::size_t>(p - out);
}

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
    if (std::size_t n = exact_fixed(out, value, precision)) return n;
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
