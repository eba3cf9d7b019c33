// Number texts made into report and list cells: thousands separators, percent signs, blank markers.
#pragma once
#include <cstddef>

// In place, cut to size-1 characters: a text containing "-8765432" becomes four blanks; otherwise the text
// is cleaned, a zero becomes "0.00", any other value gets a ',' before every three digits of its whole part
// (only when it has a decimal point) and is trimmed; in percent mode "%" is appended.
// 1234567.891 becomes 1,234,567.891; -1234.50 becomes -1,234.50.
void format_amount_cell(char* text, std::size_t size);

template <std::size_t N>
inline void format_amount_cell(char (&text)[N]) { format_amount_cell(text, N); }
