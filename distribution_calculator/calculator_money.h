// The calculator's money texts: the amounts of its fields and printed rows (" $45,000.00") and the shorter
// labels of its graph axes ("$2,500.00"), in the currency its command line named.
#pragma once
#include <cstddef>
#include <cstdint>

// 1 after the word "Rand": the 'R' sign stays "R" in money texts. The planner's helpers have a flag of their
// own, which the calculator keeps equal for the shared chart pieces.
namespace rule72t_calculator {
extern int32_t g_rand_mode;
}  // namespace rule72t_calculator

// Sets the currency from the words of a command line: each of "Rupee", "Dollar", "Pound", "Yen", "Peso",
// "Euro" and "Rand" found (in that order, case-sensitive) sets its sign, so the last one found wins; no word
// leaves '$'. "Rand" keeps the 'R' sign as "R" in money texts, "Rupee" writes it "Rs".
void apply_calculator_currency_words(const char* command_line);

// Rewrites a number text in place as a money text: a value of 0 gives "$0.00"; otherwise ".00" is appended
// when the text has no '.', the text is cleaned, and the result is a blank, the sign ("Rs" for rupees), the
// whole part with a ',' between groups of three, and the rest from the '.' on. Cut to size-1 characters.
void format_calculator_currency_amount(char* text, std::size_t size);
// The same from the cleaning on, without the blank in front, for a "%.2f" text: 2500.00 becomes $2,500.00.
void format_calculator_currency_label(char* text, std::size_t size);

template <std::size_t N>
inline void format_calculator_currency_amount(char (&text)[N]) { format_calculator_currency_amount(text, N); }
template <std::size_t N>
inline void format_calculator_currency_label(char (&text)[N]) { format_calculator_currency_label(text, N); }

// The "%-12.0f" amount of value as the calculator's fields show it.
void calculator_amount_text(float value, char* text, std::size_t size);
