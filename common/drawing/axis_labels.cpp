// The value labels of a graph's y axis.
#include "common/drawing/axis_labels.h"

#include "common/drawing/currency_amount.h"
#include "common/helpers/text_copy.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The value's text before the sign: a money text, or a percent text with a thousands comma.
void format_magnitude(float magnitude, bool percent, char* text, std::size_t size) {
    std::snprintf(text, size, "%.2f", static_cast<double>(magnitude));
    if (!percent) {
        format_currency_amount(text, size, 0);
        return;
    }
    if (std::strcmp(text, "0.00") == 0 || std::strcmp(text, "-0.00") == 0) {
        copy_text(text, size, "0.00%");
        return;
    }
    // The whole part grouped by threes as in a money text, without its currency symbol.
    format_currency_amount(text, size, 0);
    std::size_t digits = 0;
    while (text[digits] && (text[digits] < '0' || text[digits] > '9')) ++digits;
    std::memmove(text, text + digits, std::strlen(text + digits) + 1);
    std::size_t length = std::strlen(text);
    if (length + 1 < size) {
        text[length] = '%';
        text[length + 1] = '\0';
    }
}

}  // namespace

void format_axis_label_text(float v, bool percent, AxisSign sign, char* text, std::size_t size) {
    if (!text || size == 0) return;
    if (!std::isfinite(v)) v = 0.0f;
    // The money text puts a minus sign after the currency symbol itself.
    if (v >= 0.0f || (!percent && sign == AxisSign::after_symbol)) {
        format_magnitude(v, percent, text, size);
        return;
    }
    char magnitude[AXIS_LABEL_SIZE];
    format_magnitude(-v, percent, magnitude, sizeof magnitude);
    text[0] = '-';
    copy_text(text + 1, size - 1, magnitude);
}

bool format_axis_label(float v, bool percent, AxisSign sign, char* label, std::size_t size) {
    if (!label || size == 0) return false;
    char text[AXIS_LABEL_SIZE];
    format_axis_label_text(v, percent, sign, text, sizeof text);
    std::size_t length = std::strlen(text);
    label[0] = '\0';
    if (length < 4) return false;
    if (percent) {
        // "50.00%": the point becomes the percent sign and the cents go.
        text[length - 4] = '%';
        text[length - 3] = '\0';
    } else {
        text[length - 3] = '\0';
    }
    copy_text(label, size, text);
    return true;
}
