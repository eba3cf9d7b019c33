// Number texts made clean, and money texts of the planner's lists and result lines.
#include "common/helpers/money_text.h"

#include "common/helpers/currency.h"
#include "common/helpers/number_text.h"

#include <cstdint>
#include <cstring>

void clean_number_text(char* text) {
    if (!text) return;
    char* out = text;
    for (const char* in = text; *in; ++in) {
        if (*in != ' ') *out++ = *in;
    }
    *out = '\0';
    for (char* p = text; *p; ++p) {
        bool kept = *p == g_currency_symbol || *p == '.' || *p == '-' || (*p >= '0' && *p <= '9');
        if (!kept) {
            *p = '\0';
            break;
        }
    }
}

void format_money(char* text, std::size_t size) {
    if (!text || size == 0) return;
    clean_number_text(text);
    // The longest money text: the prefix, a sign, every digit with a separator before each three, the rest.
    char money[3 + 2 * NUMBER_TEXT_SIZE];
    std::size_t used = 0;
    if (g_currency_symbol == 'R' && !g_currency_is_rands) {
        std::memcpy(money, "Rs.", 3);
        used = 3;
    } else {
        money[used++] = g_currency_symbol;
    }
    std::size_t length = std::strlen(text);
    const char* point = static_cast<const char*>(std::memchr(text, '.', length));
    std::size_t whole_length = point ? static_cast<std::size_t>(point - text) : length;
    std::size_t digits_left = 0;  // digits of the whole part still to come
    for (std::size_t i = 0; i < whole_length; ++i) {
        if (text[i] != '-') ++digits_left;
    }
    // A cleaned text of a snprintf'd number is short; anything longer than the buffer is cut like the result.
    std::size_t room = sizeof money - 1;
    for (std::size_t i = 0; i < whole_length && used + 2 <= room; ++i) {
        if (text[i] == '-') {
            money[used++] = '-';
            continue;
        }
        money[used++] = text[i];
        --digits_left;
        if (digits_left > 0 && digits_left % 3 == 0) money[used++] = ',';
    }
    std::size_t tail = length - whole_length;
    if (tail > room - used) tail = room - used;
    std::memcpy(money + used, text + whole_length, tail);
    used += tail;
    std::size_t kept = used < size - 1 ? used : size - 1;
    std::memcpy(text, money, kept);
    text[kept] = '\0';
}

std::size_t money_text_of(char* out, std::size_t size, double value, int width) {
    if (!out || size == 0) return 0;
    ScaledFixed number;
    if (!scaled_fixed(value, 2, number) || number.length() + 1 > size) {
        // Cut short, not a number or beyond 64 bits: exactly the steps the text of printf would take.
        format_fixed(out, size, value, 2, -width);
        format_money(out, size);
        return std::strlen(out);
    }
    // The whole text fits: the padding blanks format_money would remove are never made, and the digits are
    // made once, from the right, straight into out with a separator before each three.
    bool rupees = g_currency_symbol == 'R' && !g_currency_is_rands;
    std::size_t count = number.whole_digits;
    std::size_t used = (rupees ? 3 : 1) + (number.negative ? 1 : 0) + count + (count - 1) / 3 + 3;
    if (used + 1 > size) {
        // Cut: made whole in a buffer of its own first.
        char money[64];
        std::size_t n = money_text_of(money, sizeof money, value, width);
        std::size_t kept = n < size - 1 ? n : size - 1;
        std::memcpy(out, money, kept);
        out[kept] = '\0';
        return kept;
    }
    char* p = out;
    if (rupees) {
        std::memcpy(p, "Rs.", 3);
        p += 3;
    } else {
        *p++ = g_currency_symbol;
    }
    if (number.negative) *p++ = '-';
    char* end = out + used;
    *end = '\0';
    char* q = end - 2;
    write_decimal_digits(q, number.fraction, 2);
    *--q = '.';
    uint64_t whole = number.whole;
    while (whole >= 1000) {
        q -= 3;
        write_decimal_digits(q, whole % 1000, 3);
        *--q = ',';
        whole /= 1000;
    }
    write_decimal_digits(p, whole, static_cast<std::size_t>(q - p));
    return used;
}
