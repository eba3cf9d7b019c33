// Number texts made clean, and money texts of the planner's lists and result lines.
#pragma once
#include <cstddef>

// In place: removes every blank, then cuts the text at the first character that is not the currency symbol,
// '.', '-' or a digit. The text only gets shorter.
void clean_number_text(char* text);

// Rewrites a number text printed with a decimal point (such as "%.2f" or "%-13.2f") in place as money text:
// cleaned, the currency symbol ("Rs." for the rupee symbol unless the currency is Rands) in front, a ','
// before every three digits of the whole part. With Dollars -1234.50 becomes $-1,234.50. The result is
// cut to size-1 characters.
void format_money(char* text, std::size_t size);

template <std::size_t N>
inline void format_money(char (&text)[N]) { format_money(text, N); }

// The money text of value printed "%-<width>.2f": the same text as snprintf(out, size, "%-W.2f", value)
// followed by format_money(out, size), made without printf. Returns its length.
std::size_t money_text_of(char* out, std::size_t size, double value, int width = 0);
