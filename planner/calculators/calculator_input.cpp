// What the analysis calculators share: leading numbers, field texts and refusal boxes.
#include "planner/calculators/calculator_input.h"

#include "common/helpers/dialog_table.h"
#include "common/helpers/message_box.h"
#include "common/helpers/money_text.h"
#include "planner/model/shell_hooks.h"
#include "platform/dialog_controls.h"
#include "platform/dialog_fields.h"
#include "platform/dialog_text.h"
#include "platform/window_messages.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr int FIELD_BUFFER = 64;

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

const char* skip_blanks(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

// The length of the decimal number at p (sign, digits, point, exponent), 0 when there is none.
std::size_t decimal_length(const char* p) {
    const char* q = p;
    if (*q == '+' || *q == '-') ++q;
    bool digits = false;
    while (is_digit(*q)) {
        ++q;
        digits = true;
    }
    if (*q == '.') {
        ++q;
        while (is_digit(*q)) {
            ++q;
            digits = true;
        }
    }
    if (!digits) return 0;
    // A hexadecimal text ("0x1A") is no decimal number at all.
    if ((*q == 'x' || *q == 'X') && q - p >= 1 && q[-1] == '0') return 0;
    if (*q == 'e' || *q == 'E') {
        const char* e = q + 1;
        if (*e == '+' || *e == '-') ++e;
        if (is_digit(*e)) {
            while (is_digit(*e)) ++e;
            q = e;
        }
    }
    return static_cast<std::size_t>(q - p);
}

}  // namespace

int parse_leading_number(const char* text, float* out) {
    if (!text) return 0;
    const char* p = skip_blanks(text);
    std::size_t n = decimal_length(p);
    if (n == 0 || n >= 400) return 0;
    char number[400];
    std::memcpy(number, p, n);
    number[n] = '\0';
    double value = std::strtod(number, nullptr);
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return 0;
    *out = static_cast<float>(value);
    return 1;
}

float leading_number(const char* text) {
    float value = 0.0f;
    parse_leading_number(text, &value);
    return value;
}

std::int32_t leading_whole_number(const char* text) {
    if (!text) return 0;
    const char* p = skip_blanks(text);
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (!is_digit(*p)) return 0;
    long long value = 0;
    while (is_digit(*p)) {
        value = value * 10 + (*p++ - '0');
        if (value > 2147483648LL) return 0;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(value);
}

std::int32_t whole_part(float value) {
    if (!(value == value)) return 0;
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

float read_field_number(WindowHandle dialog, int control_id, int characters) {
    char text[FIELD_BUFFER];
    std::size_t size = characters + 1 < FIELD_BUFFER ? static_cast<std::size_t>(characters + 1) : FIELD_BUFFER;
    platform_read_control_text(dialog, control_id, text, size);
    return leading_number(text);
}

std::int32_t read_field_whole_number(WindowHandle dialog, int control_id, int characters) {
    char text[FIELD_BUFFER];
    std::size_t size = characters + 1 < FIELD_BUFFER ? static_cast<std::size_t>(characters + 1) : FIELD_BUFFER;
    platform_read_control_text(dialog, control_id, text, size);
    return leading_whole_number(text);
}

void show_field_fixed(WindowHandle dialog, int control_id, double value, int precision, int width) {
    char text[400];
    if (width < 0)
        std::snprintf(text, sizeof text, "%-*.*f", -width, precision, value);
    else
        std::snprintf(text, sizeof text, "%*.*f", width, precision, value);
    platform_set_control_text(dialog, control_id, text);
}

void show_field_money(WindowHandle dialog, int control_id, double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%13.2f", value);
    format_money(text);
    platform_set_control_text(dialog, control_id, text);
}

void show_field_percent(WindowHandle dialog, int control_id, double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%-4.2f%%", value);
    platform_set_control_text(dialog, control_id, text);
}

void show_field_whole(WindowHandle dialog, int control_id, std::int32_t value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%*d", width, static_cast<int>(value));
    platform_set_control_text(dialog, control_id, text);
}

void refuse_entry(const char* text, const char* caption) {
    show_message_box(nullptr, text, caption, " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
}

void refuse_result_too_large() {
    refuse_entry("The result is too large to show. Please check your entries.", "Calculation Error!");
}

int all_finite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) return 0;
    }
    return 1;
}

void limit_fields(WindowHandle dialog, const FieldLimit* limits, int count) {
    for (int i = 0; i < count; ++i) platform_limit_control_text(dialog, limits[i].control_id, limits[i].characters);
}

int close_calculator(std::int32_t& open_flag) {
    open_flag = 0;
    platform_repaint_window_frame(main_window_handle());
    return DIALOG_OK;
}

int cancel_calculator(std::int32_t& open_flag) {
    close_calculator(open_flag);
    return DIALOG_CANCEL;
}
