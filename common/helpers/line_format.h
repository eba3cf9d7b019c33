// printf-style formatting of result lines and run-file rows without the C library's printf for the conversions
// the planner uses (%s, %d, %c, %f with '-', width and precision, '*' for them, %%): the same characters.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <initializer_list>

// As std::snprintf: writes at most size-1 characters and the end, returns the length of the whole text. A format
// with any other conversion or flag is handed to std::vsnprintf as it is.
int format_line(char* out, std::size_t size, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
int vformat_line(char* out, std::size_t size, const char* format, std::va_list args);

// The texts of parts one after another, as format_line with "%s%s..." makes them (a null part as "(null)"):
// for lines that are only texts joined, without a format to read.
int join_line(char* out, std::size_t size, std::initializer_list<const char*> parts);
