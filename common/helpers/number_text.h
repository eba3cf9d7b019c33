// Fixed-point number texts exactly as printf's "%W.Pf" and "%-W.Pf" print them, made without printf.
#pragma once
#include <cstddef>
#include <cstdint>

// Room for any float or double printed with up to 6 decimals ("%.6f" of the largest double is 316 characters).
constexpr std::size_t NUMBER_TEXT_SIZE = 336;

// Writes value as "%<width>.<precision>f" (a negative width as "%-<-width>.<precision>f": blanks on the right)
// into out, cut to size-1 characters like snprintf. Non-finite values print "nan", "-nan", "inf" or "-inf" as
// the C library does. Returns the length of the whole text (as snprintf: it may exceed size-1). precision 0..6.
std::size_t format_fixed(char* out, std::size_t size, double value, int precision, int width = 0);

// Appends the "%<width>.<precision>f" text of value at *end, which must leave NUMBER_TEXT_SIZE characters of
// room; returns the new end. For building lines of run files and result lines a piece at a time.
char* append_fixed(char* end, double value, int precision, int width = 0);

// The same text written into out when it fits in room characters (nothing is written otherwise, no end); returns
// its length either way. Straight into a line: the digits are made once, where they stay.
std::size_t fixed_text(char* out, std::size_t room, double value, int precision, int width = 0);

// A fixed text in its integer form: |value| x 10^precision rounded as printf rounds it (to nearest, ties to
// even), split at the point.
struct ScaledFixed {
    uint64_t whole = 0;
    uint32_t fraction = 0;      // precision digits, with their leading zeros
    int precision = 0;
    std::size_t whole_digits = 1;
    bool negative = false;      // the sign bit: -0.0 and a negative value that rounds to 0 keep their '-'

    // The length of the text: sign, whole digits, point and fraction.
    std::size_t length() const {
        return (negative ? 1 : 0) + whole_digits + (precision > 0 ? static_cast<std::size_t>(precision) + 1 : 0);
    }
};

// The integer form of a finite value whose scaled magnitude fits 64 bits (money and ages always do), precision
// 0..6; false for the rest (non-finite values, 2^64 hundredths and more), which the general conversion prints.
bool scaled_fixed(double value, int precision, ScaledFixed& out);
// Writes the text of number (sign, whole digits, point, fraction) at out; returns the end.
char* write_scaled_fixed(char* out, const ScaledFixed& number);

// The count of decimal digits of value (1 for 0), and its digits written into out[0, count) from the right, two
// at a time (a count above the digits' own fills with leading zeros).
std::size_t decimal_digit_count(uint64_t value);
void write_decimal_digits(char* out, uint64_t value, std::size_t count);
