// Numbers typed by the user, read and tested against a range; out-of-range entries get their message here.
#include "common/helpers/number_input.h"

#include "common/helpers/message_box.h"
#include "common/helpers/money_text.h"
#include "platform/dialog_text.h"
#include "platform/string_table.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr unsigned ERROR_BOX = BOX_ICONERROR | BOX_SYSTEMMODAL;

struct ReadNumber {
    bool in_range;
    float value;       // float mode
    std::int32_t whole;  // integer mode
};

// A number text: blanks around it are allowed, an empty text reads 0; anything else after the number ("12x5")
// makes it no number.
bool read_decimal(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    if (end == text) {
        while (*text == ' ' || *text == '\t') ++text;
        value = 0.0;
        return *text == '\0';
    }
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
    return *end == '\0';
}

ReadNumber read_number(const char* text, int is_float, float min, float max) {
    ReadNumber n{false, 0.0f, 0};
    if (!text) text = "";
    double value = 0.0;
    const bool is_number = read_decimal(text, value);
    if (is_float) {
        n.value = static_cast<float>(value);
        n.in_range = is_number && min <= n.value && n.value <= max;
    } else {
        long whole = std::strtol(text, nullptr, 10);
        n.whole = static_cast<std::int32_t>(whole);
        n.in_range = is_number && static_cast<long>(static_cast<int>(min)) <= whole &&
                     whole <= static_cast<long>(static_cast<int>(max));
    }
    return n;
}

void store(const ReadNumber& n, void* out, int is_float) {
    if (!out) return;
    if (is_float) {
        *static_cast<float*>(out) = n.value;
    } else {
        *static_cast<std::int32_t*>(out) = n.whole;
    }
}

// At most max_chars-1 characters of the control read as a number: stored and true when in range.
bool read_control_number(WindowHandle dialog, int control_id, void* out, int is_float, int max_chars, float min,
                         float max) {
    char entry[300];
    std::size_t limit = max_chars > 0 ? static_cast<std::size_t>(max_chars) : 1;
    if (limit > sizeof entry) limit = sizeof entry;
    platform_read_control_text(dialog, control_id, entry, limit);
    ReadNumber n = read_number(entry, is_float, min, max);
    if (n.in_range) store(n, out, is_float);
    return n.in_range;
}

// A bound or value printed with `format` and cleaned of blanks.
void format_clean(char* text, std::size_t size, const char* format, double value) {
    std::snprintf(text, size, format, value);
    clean_number_text(text);
}

}  // namespace

int read_number_text(const char* text, double* value) {
    double read = 0.0;
    int is_number = read_decimal(text ? text : "", read) ? 1 : 0;
    if (value) *value = read;
    return is_number;
}

int parse_number_in_range(const char* text, void* out, int is_float, float min, float max, int age,
                          const char* caption) {
    ReadNumber n = read_number(text, is_float, min, max);
    if (n.in_range) {
        store(n, out, is_float);
        return 1;
    }
    char message[300];
    char low[40], high[40];
    if (is_float && age >= 70) {
        char value[40];
        format_clean(value, sizeof value, "%4.1f", n.value);
        std::snprintf(message, sizeof message,
                      "The value %s for age %2d seems out of range. Please check your Life Expectancy Tables.",
                      value, age);
        store(n, out, is_float);
    } else if (is_float) {
        format_clean(low, sizeof low, "%13.2f", min);
        format_clean(high, sizeof high, "%13.2f", max);
        std::snprintf(message, sizeof message, "This amount must be greater than %s and less than %s.", low, high);
    } else {
        format_clean(low, sizeof low, "%9.3f", min);
        format_clean(high, sizeof high, "%9.3f", max);
        std::snprintf(message, sizeof message, "This rate must be greater than %s and less than %s.", low, high);
    }
    show_message_box(nullptr, message, caption, " ", ERROR_BOX);
    return 0;
}

int read_dialog_number_with_text(WindowHandle dialog, int control_id, void* out, int is_float, int max_chars,
                                 float min, float max, const char* message, const char* caption, WindowHandle owner) {
    if (read_control_number(dialog, control_id, out, is_float, max_chars, min, max)) return 1;
    show_message_box(owner, message, caption, " ", ERROR_BOX);
    return 0;
}

int read_dialog_number_in_range(WindowHandle dialog, int control_id, void* out, int is_float, int max_chars,
                                float min, float max, int message_id, const char* caption) {
    if (read_control_number(dialog, control_id, out, is_float, max_chars, min, max)) return 1;
    char message[300];
    if (message_id == RANGE_MESSAGE_WITH_BOUNDS) {
        if (is_float) {
            std::snprintf(message, sizeof message, "This rate must be greater than %.2f and less than %.2f",
                          static_cast<double>(min), static_cast<double>(max));
        } else {
            std::snprintf(message, sizeof message, "This rate must be greater than %d and less than %d",
                          static_cast<int>(min), static_cast<int>(max));
        }
    } else {
        platform_load_string(static_cast<unsigned>(message_id), message, 81);
    }
    show_message_box(nullptr, message, caption, " ", ERROR_BOX);
    return 0;
}
