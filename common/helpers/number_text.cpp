// Fixed-point number texts exactly as printf's "%W.Pf" and "%-W.Pf" print them, made without printf.
#include "common/helpers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The two digits of every number below 100.
constexpr char PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

using Wide = unsigned __int128;

constexpr uint64_t POWERS_OF_TEN[20] = {1ull,
                                        10ull,
                                        100ull,
                                        1000ull,
                                        10000ull,
                                        100000ull,
                                        1000000ull,
                                        10000000ull,
                                        100000000ull,
                                        1000000000ull,
                                        10000000000ull,
                                        100000000000ull,
                                        1000000000000ull,
                                        10000000000000ull,
                                        100000000000000ull,
                                        1000000000000000ull,
                                        10000000000000000ull,
                                        100000000000000000ull,
                                        1000000000000000000ull,
                                        10000000000000000000ull};

constexpr uint32_t FIVES[7] = {1, 5, 25, 125, 625, 3125, 15625};
// The largest mantissa whose product with FIVES[p] fits 64 bits.
constexpr uint64_t MANTISSA_LIMITS[7] = {UINT64_MAX,        UINT64_MAX / 5,    UINT64_MAX / 25,  UINT64_MAX / 125,
                                         UINT64_MAX / 625,  UINT64_MAX / 3125, UINT64_MAX / 15625};

// Decimal digits of q into out; returns their count.
std::size_t wide_digits(char* out, Wide q) {
    if (q <= UINT64_MAX) {
        std::size_t n = decimal_digit_count(static_cast<uint64_t>(q));
        write_decimal_digits(out, static_cast<uint64_t>(q), n);
        return n;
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

// The unpadded text of any value, the slow way: non-finite words, the wide exact scaling, or std::to_chars.
std::size_t general_fixed(char* out, double value, int precision) {
    if (std::isnan(value)) {
        if (std::signbit(value)) {
            std::memcpy(out, "-nan", 4);
            return 4;
        }
        std::memcpy(out, "nan", 3);
        return 3;
    }
    if (std::isinf(value)) {
        if (value < 0) {
            std::memcpy(out, "-inf", 4);
            return 4;
        }
        std::memcpy(out, "inf", 3);
        return 3;
    }
    if (std::size_t n = exact_fixed(out, value, precision)) return n;
    std::to_chars_result r = std::to_chars(out, out + NUMBER_TEXT_SIZE - 1, value, std::chars_format::fixed, precision);
    return static_cast<std::size_t>(r.ptr - out);
}

}  // namespace

std::size_t decimal_digit_count(uint64_t value) {
    int bits = 64 - __builtin_clzll(value | 1);
    int guess = (bits * 1233) >> 12;   // bits x log10(2), never above the count
    std::size_t count = static_cast<std::size_t>(guess) + (value >= POWERS_OF_TEN[guess] ? 1 : 0);
    return count ? count : 1;
}

void write_decimal_digits(char* out, uint64_t value, std::size_t count) {
    char* p = out + count;
    while (p - out >= 2) {
        p -= 2;
        std::memcpy(p, PAIRS + 2 * (value % 100), 2);
        value /= 100;
    }
    if (p > out) *--p = static_cast<char>('0' + value % 10);
}

namespace {

[[gnu::always_inline]] inline bool make_scaled_fixed(double value, int precision, ScaledFixed& out) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    int exponent_field = static_cast<int>((bits >> 52) & 0x7FF);
    if (exponent_field == 0x7FF || precision < 0 || precision > 6) return false;
    out.negative = (bits >> 63) != 0;
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int e = 1 - 1075;
    if (exponent_field != 0) {
        mantissa |= uint64_t{1} << 52;
        e = exponent_field - 1075;
    }
    uint64_t q = 0;
    if (mantissa != 0) {
        // value = m x 2^e with m odd, so value x 10^p = m x 5^p x 2^(e+p): a product and a shift, rounded to
        // nearest with ties to even as printf rounds.
        int zeros = __builtin_ctzll(mantissa);
        mantissa >>= zeros;
        e += zeros;
        if (mantissa > MANTISSA_LIMITS[precision]) return false;
        uint64_t n = mantissa * FIVES[precision];
        int shift = e + precision;
        if (shift >= 0) {
            if (shift >= 64 || ((n >> (63 - shift)) >> 1) != 0) return false;   // beyond 64 bits
            q = n << shift;
        } else if (-shift >= 64) {
            q = -shift == 64 && n > (uint64_t{1} << 63) ? 1 : 0;   // n is odd: never a tie
        } else {
            int s = -shift;
            q = n >> s;
            uint64_t rest = n & ((uint64_t{1} << s) - 1);
            uint64_t half = uint64_t{1} << (s - 1);
            if (rest > half || (rest == half && (q & 1))) ++q;
        }
    }
    uint64_t unit = POWERS_OF_TEN[precision];
    switch (precision) {   // constant divisors: the compiler multiplies instead of dividing
        case 1: out.whole = q / 10; out.fraction = static_cast<uint32_t>(q % 10); break;
        case 2: out.whole = q / 100; out.fraction = static_cast<uint32_t>(q % 100); break;
        case 3: out.whole = q / 1000; out.fraction = static_cast<uint32_t>(q % 1000); break;
        case 0: out.whole = q; out.fraction = 0; break;
        default: out.whole = q / unit; out.fraction = static_cast<uint32_t>(q % unit); break;
    }
    out.precision = precision;
    out.whole_digits = decimal_digit_count(out.whole);
    return true;
}

[[gnu::always_inline]] inline char* put_scaled_fixed(char* out, const ScaledFixed& number) {
    if (number.negative) *out++ = '-';
    // One whole digit (every zero, most ages and rates) and the one or two decimals of most texts are written
    // without the digit loop.
    if (number.whole_digits == 1) {
        *out = static_cast<char>('0' + number.whole);
    } else {
        write_decimal_digits(out, number.whole, number.whole_digits);
    }
    out += number.whole_digits;
    switch (number.precision) {
        case 0: return out;
        case 1:
            out[0] = '.';
            out[1] = static_cast<char>('0' + number.fraction);
            return out + 2;
        case 2:
            out[0] = '.';
            std::memcpy(out + 1, PAIRS + 2 * number.fraction, 2);
            return out + 3;
        default:
            *out++ = '.';
            write_decimal_digits(out, number.fraction, static_cast<std::size_t>(number.precision));
            return out + number.precision;
    }
}

// count blanks at out, in overlapping stores of eight, four or two (no call for the few blanks of a cell).
[[gnu::always_inline]] inline void put_blanks(char* out, std::size_t count) {
    constexpr uint64_t BLANKS = 0x2020202020202020u;
    if (count >= 8) {
        for (std::size_t i = 0; i + 8 < count; i += 8) std::memcpy(out + i, &BLANKS, 8);
        std::memcpy(out + count - 8, &BLANKS, 8);
    } else if (count >= 4) {
        std::memcpy(out, &BLANKS, 4);
        std::memcpy(out + count - 4, &BLANKS, 4);
    } else if (count >= 2) {
        std::memcpy(out, &BLANKS, 2);
        std::memcpy(out + count - 2, &BLANKS, 2);
    } else if (count == 1) {
        *out = ' ';
    }
}

// The text of a value the integer form does not take, padded as fixed_text pads it.
[[gnu::noinline]] std::size_t general_fixed_text(char* out, std::size_t room, double value, int precision, int width,
                                                  std::size_t pad_to) {
    char slow[NUMBER_TEXT_SIZE];
    std::size_t n = general_fixed(slow, value, precision);
    std::size_t pad = n < pad_to ? pad_to - n : 0;
    std::size_t total = n + pad;
    if (total > room) return total;
    if (width > 0 && pad) {
        std::memset(out, ' ', pad);
        out += pad;
    }
    std::memcpy(out, slow, n);
    if (width < 0 && pad) std::memset(out + n, ' ', pad);
    return total;
}

}  // namespace

bool scaled_fixed(double value, int precision, ScaledFixed& out) { return make_scaled_fixed(value, precision, out); }

char* write_scaled_fixed(char* out, const ScaledFixed& number) { return put_scaled_fixed(out, number); }

std::size_t fixed_text(char* out, std::size_t room, double value, int precision, int width) {
    if (precision < 0) precision = 0;
    if (precision > 6) precision = 6;
    std::size_t pad_to = static_cast<std::size_t>(width < 0 ? -width : width);
    if (pad_to > NUMBER_TEXT_SIZE - 1) pad_to = NUMBER_TEXT_SIZE - 1;
    ScaledFixed number;
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if ((bits << 1) == 0) {
        // Zero (the commonest amount of a row) and its negative: "0", "-0", "0.00", "-0.00".
        number.negative = bits != 0;
        number.precision = precision;
    } else if (!make_scaled_fixed(value, precision, number)) {
        return general_fixed_text(out, room, value, precision, width, pad_to);
    }
    std::size_t n = number.length();
    std::size_t pad = n < pad_to ? pad_to - n : 0;
    std::size_t total = n + pad;
    if (total > room) return total;
    if (width > 0) {
        put_blanks(out, pad);
        out += pad;
    }
    out = put_scaled_fixed(out, number);
    if (width < 0) put_blanks(out, pad);
    return total;
}

char* append_fixed(char* end, double value, int precision, int width) {
    return end + fixed_text(end, NUMBER_TEXT_SIZE, value, precision, width);
}

std::size_t format_fixed(char* out, std::size_t size, double value, int precision, int width) {
    char text[NUMBER_TEXT_SIZE];
    std::size_t n = fixed_text(text, sizeof text, value, precision, width);
    if (size == 0) return n;
    std::size_t kept = n < size - 1 ? n : size - 1;
    std::memcpy(out, text, kept);
    out[kept] = '\0';
    return n;
}
