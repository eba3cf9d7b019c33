// Padding texts with a fill character to a width, as the drill-down's amount column needs.
#pragma once
#include <cstddef>

// The padded texts are cut to 63 characters (and to size - 1).
constexpr std::size_t PADDED_TEXT_LIMIT = 63;

// Puts count fill characters in front of the text.
void pad_left_char(char* text, std::size_t size, int count, char fill);
// Puts fill characters in front of a text shorter than width until it is width characters long.
void pad_left_to_width(char* text, std::size_t size, int width, char fill);
// Appends fill characters until the text is width characters long.
void pad_right_char(char* text, std::size_t size, int width, char fill);
