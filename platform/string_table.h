// String table: the program's texts looked up by their number.
#pragma once
#include <cstddef>

// Copies the text with number `id` into out (at most size-1 characters, always terminated) and returns its
// length; a number the table does not hold gives an empty text and 0.
int platform_load_string(unsigned id, char* out, std::size_t size);
