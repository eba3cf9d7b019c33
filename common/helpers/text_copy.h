// Bounded copying of text into the planner's fixed-size character fields.
#pragma once
#include <cstddef>

// Copies at most size-1 characters of src into dst and always NUL-terminates (size 0 writes nothing).
// A null src copies as an empty text. Returns dst.
char* copy_text(char* dst, std::size_t size, const char* src);

// Appends src to the text already in dst, never passing size. Returns dst.
char* append_text(char* dst, std::size_t size, const char* src);

// Makes a fixed field a valid text after a raw load: the last byte becomes NUL.
template <std::size_t N>
inline void terminate_field(char (&field)[N]) { field[N - 1] = '\0'; }

template <std::size_t N>
inline char* copy_text(char (&dst)[N], const char* src) { return copy_text(dst, N, src); }
