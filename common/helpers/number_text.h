// Fixed-point number texts exactly as printf's "%W.Pf" and "%-W.Pf" print them, made without printf.
#pragma once
#include <cstddef>

// Room for any float or double printed with up to 6 decimals ("%.6f" of the largest double is 316 characters).
constexpr std::size_t NUMBER_TEXT_SIZE = 336;

// Writes value as "%<width>.<precision>f" (a negative width as "%-<-width>.<precision>f": blanks on the right)
// into out, cut to size-1 characters like snprintf. Non-finite values print "nan", "-nan", "inf" or "-inf" as
// the C library does. Returns the length of the whole text (as snprintf: it may exceed size-1). precision 0..6.
std::size_t format_fixed(char* out, std::size_t size, double value, int precision, int width = 0);

// Appends the "%<width>.<precision>f" text of value at *end, which must leave NUMBER_TEXT_SIZE characters of
// room; returns the new end. For building lines of run files and result lines a piece at a time.
char* append_fixed(char* end, double value, int precision, int width = 0);
