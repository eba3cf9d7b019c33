// printf-style formatting of result lines and run-file rows without the C library's printf.
#include "common/helpers/line_format.h"

#include "common/helpers/number_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t SHORT_PIECE = 4;
constexpr std::ptrdiff_t SHORT_SCAN = 8;

// The text being made: cut at size-1 like snprintf, counting the whole length.
struct Output {
    char* out;
    std::size_t size;
    std::size_t length;

    // Room left before the end that snprintf keeps.
    std::size_t room() const { return length + 1 < size ? size - 1 - length : 0; }
    // Where the next character goes (the end kept once the text is cut).
    char* end() const { return length < size ? out + length : out; }
    // The pieces of a row are mostly a character or two (tabs, short numbers): those are copied here, longer
    // ones by the C library.
    void put(const char* text, std::size_t n) {
        std::size_t r = room();
        std::size_t kept = n < r ? n : r;
        if (kept <= SHORT_PIECE) {
            for (std::size_t i = 0; i < kept; ++i) out[length + i] = text[i];
        } else {
            std::memcpy(out + length, text, kept);
        }
        length += n;
    }
    void pad(std::size_t n) {
        std::size_t r = room();
        std::size_t kept = n < r ? n : r;
        if (kept <= SHORT_PIECE) {
            for (std::size_t i = 0; i < kept; ++i) out[length + i] = ' ';
        } else {
            std::memset(out + length, ' ', kept);
        }
        length += n;
    }
    void padded(const char* text, std::size_t n, int width, bool left) {
        std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
        if (!left && n < w) pad(w - n);
        put(text, n);
        if (left && n < w) pad(w - n);
    }
};

struct Spec {
    bool left = false;
    int width = 0;       // -1: from the arguments
    int precision = -2;  // -2 none, -1 from the arguments
    char conversion = 0;
};

// Reads one conversion after its '%'; false for anything this formatter leaves to the C library.
bool read_spec(const char*& p, Spec& spec) {
    while (*p == '-') {
        spec.left = true;
        ++p;
    }
    if (*p == '+' || *p == ' ' || *p == '#' || *p == '0') return false;
    if (*p == '*') {
        spec.width = -1;
        ++p;
    } else {
        while (*p >= '0' && *p <= '9') spec.width = spec.width * 10 + (*p++ - '0');
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            spec.precision = -1;
            ++p;
        } else {
            spec.precision = 0;
            while (*p >= '0' && *p <= '9') spec.precision = spec.precision * 10 + (*p++ - '0');
        }
    }
    spec.conversion = *p;
    switch (*p) {
        case 's':
        case 'c':
        case '%':
            break;
        case 'd':
            if (spec.precision != -2) return false;
            break;
        case 'f':
            if (spec.precision > 6 || spec.width > 300) return false;
            break;
        default:
            return false;
    }
    ++p;
    return true;
}

// The decimal text of an int into digits (room for 11 characters); returns its length.
std::size_t int_text(char* digits, int value) {
    // The codes and counts of a row are mostly below a thousand.
    if (value >= 0 && value < 1000) {
        unsigned v = static_cast<unsigned>(value);
        if (v < 10) {
            digits[0] = static_cast<char>('0' + v);
            return 1;
        }
        if (v < 100) {
            digits[0] = static_cast<char>('0' + v / 10);
            digits[1] = static_cast<char>('0' + v % 10);
            return 2;
        }
        digits[0] = static_cast<char>('0' + v / 100);
        digits[1] = static_cast<char>('0' + v / 10 % 10);
        digits[2] = static_cast<char>('0' + v % 10);
        return 3;
    }
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(value)) : static_cast<uint64_t>(value);
    std::size_t sign = value < 0 ? 1 : 0;
    if (sign) digits[0] = '-';
    std::size_t n = decimal_digit_count(magnitude);
    write_decimal_digits(digits + sign, magnitude, n);
    return sign + n;
}

}  // namespace

int vformat_line(char* out, std::size_t size, const char* format, std::va_list args) {
    if (!format) return std::vsnprintf(out, size, format, args);
    std::va_list again;
    va_copy(again, args);
    Output o{out, size, 0};
    const char* p = format;
    for (;;) {
        // The plain text up to the next conversion: between two conversions mostly a tab or a few characters,
        // looked at here; a longer text is searched by the C library.
        const char* percent = p;
        while (*percent != '%' && *percent != '\0' && percent - p < SHORT_SCAN) ++percent;
        if (percent - p == SHORT_SCAN) {
            const char* next = std::strchr(percent, '%');
            percent = next ? next : percent + std::strlen(percent);
        }
        if (percent != p) o.put(p, static_cast<std::size_t>(percent - p));
        if (*percent == '\0') break;
        p = percent + 1;
        Spec spec;
        if (!read_spec(p, spec)) {
            // A conversion that is not ours: the C library makes the whole line from the untouched arguments.
            int n = std::vsnprintf(out, size, format, again);
            va_end(again);
            return n;
        }
        if (spec.width == -1) {
            spec.width = va_arg(args, int);
            if (spec.width < 0) {
                spec.left = true;
                spec.width = -spec.width;
            }
        }
        if (spec.precision == -1) {
            spec.precision = va_arg(args, int);
            if (spec.precision < 0) spec.precision = -2;
        }
        switch (spec.conversion) {
            case '%':
                o.put("%", 1);
                break;
            case 'c': {
                char c = static_cast<char>(va_arg(args, int));
                o.padded(&c, 1, spec.width, spec.left);
                break;
            }
            case 's': {
                const char* text = va_arg(args, const char*);
                if (!text) text = "(null)";
                std::size_t n = spec.precision >= 0 ? strnlen(text, static_cast<std::size_t>(spec.precision))
                                                    : std::strlen(text);
                o.padded(text, n, spec.width, spec.left);
                break;
            }
            case 'd': {
                char digits[16];
                o.padded(digits, int_text(digits, va_arg(args, int)), spec.width, spec.left);
                break;
            }
            case 'f': {
                double value = va_arg(args, double);
                if (spec.precision > 6 || spec.width > 300) {
                    // A width or precision from the arguments beyond ours: the C library prints the whole line.
                    int n = std::vsnprintf(out, size, format, again);
                    va_end(again);
                    return n;
                }
                int precision = spec.precision == -2 ? 6 : spec.precision;
                int width = spec.left ? -spec.width : spec.width;
                // Straight into the line where it fits, else through a buffer of its own and cut.
                std::size_t n = fixed_text(o.end(), o.room(), value, precision, width);
                if (n <= o.room()) {
                    o.length += n;
                } else {
                    char text[NUMBER_TEXT_SIZE];
                    o.put(text, fixed_text(text, sizeof text, value, precision, width));
                }
                break;
            }
            default:
                break;
        }
    }
    va_end(again);
    if (size > 0) out[o.length < size ? o.length : size - 1] = '\0';
    return static_cast<int>(o.length);
}

int join_line(char* out, std::size_t size, std::initializer_list<const char*> parts) {
    Output o{out, size, 0};
    for (const char* part : parts) {
        if (!part) part = "(null)";
        o.put(part, std::strlen(part));
    }
    if (size > 0) out[o.length < size ? o.length : size - 1] = '\0';
    return static_cast<int>(o.length);
}

int format_line(char* out, std::size_t size, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    int n = vformat_line(out, size, format, args);
    va_end(args);
    return n;
}
