// Reading the plotters' text files line by line.
#include "plotters/text_lines.h"

bool read_text_line(std::FILE* file, char* out, std::size_t size) {
    std::size_t n = 0;
    int c;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (n + 1 < size) out[n++] = static_cast<char>(c);
    }
    while (n > 0 && out[n - 1] == '\r') --n;
    out[n] = '\0';
    return any;
}
