// Padding texts with a fill character to a width.
#include "planner/reports/text_padding.h"

#include "common/helpers/text_copy.h"

#include <cstring>
#include <string>

namespace {

void store(char* text, std::size_t size, std::string padded) {
    if (padded.size() > PADDED_TEXT_LIMIT) padded.resize(PADDED_TEXT_LIMIT);
    copy_text(text, size, padded.c_str());
}

}  // namespace

void pad_left_char(char* text, std::size_t size, int count, char fill) {
    if (!text || size == 0 || count <= 0) return;
    store(text, size, std::string(static_cast<std::size_t>(count), fill) + text);
}

void pad_left_to_width(char* text, std::size_t size, int width, char fill) {
    if (!text || size == 0) return;
    int length = static_cast<int>(std::strlen(text));
    if (length < width) pad_left_char(text, size, width - length, fill);
}

void pad_right_char(char* text, std::size_t size, int width, char fill) {
    if (!text || size == 0) return;
    std::string padded = text;
    if (static_cast<int>(padded.size()) < width) padded.append(static_cast<std::size_t>(width) - padded.size(), fill);
    store(text, size, padded);
}
