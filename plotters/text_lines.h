// Reading the plotters' text files line by line.
#pragma once
#include <cstddef>
#include <cstdio>

// One line without its line end (a carriage return before it goes too), cut to size-1 characters; the rest of a
// longer line is passed over. False at the end of the file, when nothing could be read.
bool read_text_line(std::FILE* file, char* out, std::size_t size);
