// What the calculator dialogs share: their fields read as numbers with a fixed character limit, the range test
// with its string-table message, and the boxes they show.
#pragma once
#include "planner/calculators/program_start.h"
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>

// Characters a calculator reads of a field (its edit holds no more).
constexpr int CALCULATOR_FIELD_CHARS = 9;

// The leading decimal number of text: blanks, a sign, digits, a point and digits. Empty text, text that starts
// with anything else ("abc", "nan", "inf", "0x10" reads as 0) is 0.
double loan_leading_number(const char* text);
// The leading whole number of text (digits after a sign), 0 when there is none.
int32_t loan_leading_whole_number(const char* text);

// At most max_chars characters of a field into out (size bytes), then its leading number.
float read_field_number(WindowHandle dialog, int control_id, int max_chars = CALCULATOR_FIELD_CHARS,
                        char* out = nullptr, std::size_t size = 0);
int32_t read_loan_field_whole_number(WindowHandle dialog, int control_id, int max_chars = CALCULATOR_FIELD_CHARS);

// 1 when minimum <= value <= maximum; otherwise shows string `string_id` (at most 80 characters) under caption
// (system-modal, error icon) and returns 0. A value that is no number fails.
int check_range_or_message(WindowHandle owner, float value, float minimum, float maximum, int string_id,
                           const char* caption);

// The calculators' boxes: system-modal with the error or the warning icon and the footer " ".
void calculator_error(WindowHandle owner, const char* text, const char* caption);
void calculator_warning(WindowHandle owner, const char* text, const char* caption);

// Shows "The result is too large to show. Please check your entries." ("Calculation Error!").
void show_result_too_large(WindowHandle owner);
// 1 when every value is a finite number; otherwise shows "The result is too large to show. Please check your
// entries." ("Calculation Error!") and returns 0.
int results_can_be_shown(WindowHandle owner, const float* values, int count);

// Texts of the string table the calculators use.
constexpr int AMOUNT_MESSAGE = 2;
constexpr int YEARS_MESSAGE = 5;
constexpr int LOAN_RATE_MESSAGE = 6;
constexpr int AGE_MESSAGE = 7;


// Windows build: the edits of ids hold at most CALCULATOR_FIELD_CHARS characters each.
void limit_entry_fields(WindowHandle dialog, const int* ids, int count);
template <int N>
inline void limit_entry_fields(WindowHandle dialog, const int (&ids)[N]) { limit_entry_fields(dialog, ids, N); }

// A calculator closes: its open flag and window are cleared and the main window's frame repainted.
void close_calculator(int32_t& open_flag, WindowHandle& window);
