// Numbers typed by the user, read and tested against a range; out-of-range entries get their message here.
#pragma once
#include "platform/window_handle.h"

#include <cstddef>

// Message id of read_dialog_number_in_range that shows the range itself instead of a string-table text.
constexpr int RANGE_MESSAGE_WITH_BOUNDS = 2000;

// The text as a decimal number, the way the readers below take it: blanks may stand around the number and an
// empty (or blank) text reads 0; anything else after the number ("12x5") makes it no number, and 0 is returned.
int read_number_text(const char* text, double* value);

// Reads text as a decimal number (is_float non-zero; `out` points to a float) or a whole number (`out` points
// to an int32_t). In range (min <= value <= max, the bounds taken whole in integer mode): stores the value and
// returns 1. Otherwise shows the amount message (or, for a float with age 70 or more, the life-expectancy
// table message, and then the value is stored all the same) or the integer rate message under the caption
// and returns 0. An empty text reads as 0; a text that is no number ("12x5") is out of range. The caller's text is not changed.
int parse_number_in_range(const char* text, void* out, int is_float, float min, float max, int age,
                          const char* caption);

// The same test on at most max_chars-1 characters of a dialog control. Out of range it shows the
// string-table text `message_id` (or, with RANGE_MESSAGE_WITH_BOUNDS, the range itself), leaves `out`
// unchanged and returns 0.
int read_dialog_number_in_range(WindowHandle dialog, int control_id, void* out, int is_float, int max_chars,
                                float min, float max, int message_id, const char* caption);

// The same test with the refusal's own text, its box owned by `owner` (the editors own theirs).
int read_dialog_number_with_text(WindowHandle dialog, int control_id, void* out, int is_float, int max_chars,
                                 float min, float max, const char* message, const char* caption, WindowHandle owner);
