// What the calculator dialogs share: fields read as numbers, the range test and the boxes.
#include "planner/calculators/calculator_fields.h"

#include "planner/model/child_programs.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/text_copy.h"
#include "platform/program_launch.h"
#include "platform/window_messages.h"
#include "platform/dialog_text.h"
#include "platform/string_table.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int DIGITS_KEPT = 40;   // more digits than a float can tell apart

const char* skip_sign(const char* p, int* negative) {
    while (*p == ' ' || *p == '\t') ++p;
    *negative = 0;
    if (*p == '-' || *p == '+') *negative = *p++ == '-';
    return p;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double loan_leading_number(const char* text) {
    if (!text) return 0.0;
    int negative = 0;
    const char* p = skip_sign(text, &negative);
    double whole = 0.0;
    int digits = 0;
    for (; is_digit(*p); ++p)
        if (++digits < DIGITS_KEPT) whole = whole * 10.0 + (*p - '0');
    if (*p == '.') {
        double scale = 0.1;
        for (++p; is_digit(*p); ++p, scale *= 0.1) whole += (*p - '0') * scale;
    }
    return negative ? -whole : whole;
}

int32_t loan_leading_whole_number(const char* text) {
    if (!text) return 0;
    int negative = 0;
    const char* p = skip_sign(text, &negative);
    int64_t whole = 0;
    for (; is_digit(*p); ++p)
        if (whole < 10000000000LL) whole = whole * 10 + (*p - '0');
    if (whole > INT32_MAX) whole = INT32_MAX;
    return static_cast<int32_t>(negative ? -whole : whole);
}

float read_field_number(WindowHandle dialog, int control_id, int max_chars, char* out, std::size_t size) {
    char text[64];
    std::size_t limit = max_chars > 0 && max_chars < 63 ? static_cast<std::size_t>(max_chars) + 1 : sizeof text;
    platform_read_control_text(dialog, control_id, text, limit);
    if (out && size) {
        std::size_t i = 0;
        for (; text[i] && i + 1 < size; ++i) out[i] = text[i];
        out[i] = '\0';
    }
    return static_cast<float>(loan_leading_number(text));
}

int32_t read_loan_field_whole_number(WindowHandle dialog, int control_id, int max_chars) {
    char text[64];
    std::size_t limit = max_chars > 0 && max_chars < 63 ? static_cast<std::size_t>(max_chars) + 1 : sizeof text;
    platform_read_control_text(dialog, control_id, text, limit);
    return loan_leading_whole_number(text);
}

int check_range_or_message(WindowHandle owner, float value, float minimum, float maximum, int string_id,
                           const char* caption) {
    if (minimum <= value && value <= maximum) return 1;
    char text[81];
    platform_load_string(static_cast<unsigned>(string_id), text, sizeof text);
    calculator_error(owner, text, caption);
    return 0;
}

void calculator_error(WindowHandle owner, const char* text, const char* caption) {
    show_message_box(owner, text, caption, " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

void calculator_warning(WindowHandle owner, const char* text, const char* caption) {
    show_message_box(owner, text, caption, " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
}

void show_result_too_large(WindowHandle owner) {
    calculator_error(owner, "The result is too large to show. Please check your entries.", "Calculation Error!");
}

int results_can_be_shown(WindowHandle owner, const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            show_result_too_large(owner);
            return 0;
        }
    }
    return 1;
}

int start_program_with_file(const char* command_line, int hidden, const char* written_file) {
    int result = hidden ? platform_start_hidden_program(command_line) : platform_start_program(command_line);
    if (result > 31) return 1;
    char program[FOLDER_PATH_SIZE];
    if (!program_of_command_line(command_line, program, sizeof program)) copy_text(program, command_line);
    const char* name = program;
    for (const char* p = program; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    bool not_there = result == START_FILE_NOT_FOUND || result == START_PATH_NOT_FOUND;
    char text[3 * FOLDER_PATH_SIZE + 96];
    std::snprintf(text, sizeof text, "The program %s could not be %s.\n%s\nThe file %s was written for it.", name,
                  not_there ? "found" : "started", program, written_file ? written_file : "");
    show_message_box(main_window_handle(), text, "Execution Error", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    return 0;
}

void close_calculator(int32_t& open_flag, WindowHandle& window) {
    open_flag = 0;
    window = nullptr;
    platform_repaint_window_frame(main_window_handle());
}
