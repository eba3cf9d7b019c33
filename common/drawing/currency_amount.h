// The money text of graph labels, read-outs and calculator amounts.
#pragma once
#include <cstddef>
#include <cstdint>

// Rewrites a number text (normally a value printed with "%.2f") in place as money text: cleaned
// (clean_number_text), then the currency symbol ("Rs." for the rupee unless the currency is Rands), the whole part
// with a comma between every three digits and the rest from the decimal point on as it was; the minus sign stands
// between the symbol and the digits, and a text without a decimal point gets no commas. A value of 0 (also -0.00,
// or a text that does not begin with a number) becomes "0". With leading_blank non-zero the result has one blank
// in front (" 0" for zero). The result is cut to size-1 characters.
void format_currency_amount(char* text, std::size_t size, std::int32_t leading_blank);

template <std::size_t N>
inline void format_currency_amount(char (&text)[N], std::int32_t leading_blank) {
    format_currency_amount(text, N, leading_blank);
}

// Rewrites a whole-number text (normally a value printed with "%ld") in place as money text: cleaned, then the
// currency symbol (or "Rs."), the minus sign if any, and the digits with a comma before every group of three
// counted from the right; with leading_blank non-zero one blank in front. The result is cut to size-1 characters.
void format_currency_label(char* text, std::size_t size, std::int32_t leading_blank);

template <std::size_t N>
inline void format_currency_label(char (&text)[N], std::int32_t leading_blank) {
    format_currency_label(text, N, leading_blank);
}
