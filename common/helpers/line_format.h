// printf-style formatting of result lines and run-file rows without the C library's printf for the conversions
// the planner uses (%s, %d, %c, %f with '-', width and precision, '*' for them, %%): the same characters.
#pragma once
#include <cstdarg>
#include <cstddef>

// As std::snprintf: writes at most size-1 characters and the end, returns the length of the whole text. A format
// with any other conversion or flag is handed to std::vsnprintf as it is.
int format_line(char* out, std::size_t size, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
int vformat_line(char* out, std::size_t size, const char* format, std::va_list args);
