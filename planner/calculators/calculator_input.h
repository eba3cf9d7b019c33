// What the analysis calculators share: the leading number of a typed text, the fields read and written, and
// their refusal boxes.
#pragma once
#include "platform/window_handle.h"

#include <cstdint>
#include <initializer_list>

// The number at the start of text (after blanks): an optional sign, decimal digits with an optional point and
// fraction, an optional decimal exponent. No number there ("nan", "inf", a hexadecimal "0x..", a letter) or a
// value beyond the range of a float gives 0.
float leading_number(const char* text);
// The same reading; 1 with the number in *out when text starts with one, else 0 and *out unchanged.
int parse_leading_number(const char* text, float* out);
// The whole number at the start of text (after blanks; an optional sign and decimal digits); no number, or one
// beyond the range of a 32-bit integer, gives 0.
std::int32_t leading_whole_number(const char* text);

// The whole part of value (cut toward zero), kept inside the range of a 32-bit integer; not a number gives 0.
std::int32_t whole_part(float value);

// The leading number (or whole number) of at most `characters` characters of the field.
float read_field_number(WindowHandle dialog, int control_id, int characters);
std::int32_t read_field_whole_number(WindowHandle dialog, int control_id, int characters);

// Writes value into the field as printf's "%<width>.<precision>f" (a negative width pads on the right).
void show_field_fixed(WindowHandle dialog, int control_id, double value, int precision, int width);
// Writes value into the field as "%13.2f" rewritten as money text.
void show_field_money(WindowHandle dialog, int control_id, double value);
// Writes value into the field as "%-4.2f%" (the number and a percent sign).
void show_field_percent(WindowHandle dialog, int control_id, double value);
// Writes the whole number into the field with "%<width>d" (width 0: "%d").
void show_field_whole(WindowHandle dialog, int control_id, std::int32_t value, int width);

// A refused entry: the warning box (system-modal, footer " ") with text and caption.
void refuse_entry(const char* text, const char* caption);
// A result that is not finite: "The result is too large to show. Please check your entries." under
// "Calculation Error!"; the caller leaves its result fields as they were.
void refuse_result_too_large();

// A calculator's OK: its open flag cleared and the main window's frame repainted; returns the dialog's end code.
int close_calculator(std::int32_t& open_flag);
// The same for Escape and the close box: the dialog ends as cancelled (DIALOG_CANCEL).
int cancel_calculator(std::int32_t& open_flag);

// 1 when every value is finite.
int all_finite(std::initializer_list<double> values);

// Lets each listed field of the dialog hold at most the characters its reader takes.
struct FieldLimit {
    int control_id;
    int characters;
};
void limit_fields(WindowHandle dialog, const FieldLimit* limits, int count);
template <int N>
inline void limit_fields(WindowHandle dialog, const FieldLimit (&limits)[N]) { limit_fields(dialog, limits, N); }
