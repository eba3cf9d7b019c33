// The sink of every result line of a run and of every line of the scenario description.
#include "planner/engine/result_lines.h"

#include "planner/model/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "common/helpers/line_format.h"
#include "common/helpers/money_text.h"
#include "common/helpers/number_text.h"
#include "planner/model/field_text.h"
#include "planner/model/report_ids.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/result_sink.h"

#include <cstdlib>
#include <cstring>

int32_t g_summary_mode = 0;
int32_t g_summary_detail = 0;
int32_t g_full_detail = 1;
int32_t g_yearly_summary = 0;
int32_t g_detailed_lines = 0;
int32_t g_in_summary_block = 0;
int32_t g_in_account_summary_block = 0;
int32_t g_in_net_worth_block = 0;
int32_t g_account_summary = 0;

int32_t g_result_line_count = 0;
int32_t g_result_line_event[RESULT_LINE_TABLE_SIZE] = {};
int32_t g_first_line_of_age[AGE_TABLE_SIZE] = {};
int32_t g_event_list_line_count = 0;
int32_t g_suppress_result_lines = 0;
int32_t g_print_selected_events = 0;

namespace {

bool begins_with(const char* text, const char* start) { return std::strncmp(text, start, std::strlen(start)) == 0; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text before every amount: "Rs." for the rupee, else the one-byte currency symbol.
const char* money_prefix() {
    static char single[2];
    if (g_currency_symbol == 'R' && !g_currency_is_rands) return "Rs.";
    single[0] = g_currency_symbol;
    single[1] = '\0';
    return single;
}

// An amount follows: a digit, or a minus sign or point before a digit.
bool number_starts_at(const char* p) {
    if (is_digit(p[0])) return true;
    return (p[0] == '-' || p[0] == '.') && is_digit(p[1]);
}

}  // namespace

void apply_detail_level() {
    int32_t level = g_scenario_options.detail_level;   // a packed field: read and written by value
    if (level == 0) g_scenario_options.detail_level = level = 3;
    switch (level) {
        case 1:
            g_summary_mode = 1;
            g_summary_detail = 0;
            g_full_detail = 0;
            break;
        case 2:
            g_summary_mode = 1;
            g_summary_detail = 1;
            g_full_detail = 0;
            break;
        case 3:
        case 4:
            g_summary_mode = 0;
            g_summary_detail = 0;
            g_full_detail = 1;
            g_in_net_worth_block = 0;
            if (level == 4) {
                g_yearly_summary = 1;
                g_detailed_lines = 1;
            }
            break;
        default:
            break;
    }
}

void convert_line_to_todays_dollars(char* text, std::size_t size) {
    if (!text || size == 0) return;
    const char* prefix = money_prefix();
    std::size_t prefix_length = std::strlen(prefix);
    char out[RESULT_LINE_SIZE] = "";
    std::size_t out_size = size < sizeof out ? size : sizeof out;
    std::size_t used = 0;
    auto put = [&](const char* part, std::size_t n) {
        for (std::size_t i = 0; i < n && used + 1 < out_size; ++i) out[used++] = part[i];
        out[used] = '\0';
    };
    const char* p = text;
    while (*p) {
        const char* symbol = prefix_length ? std::strstr(p, prefix) : nullptr;
        while (symbol && !number_starts_at(symbol + prefix_length)) symbol = std::strstr(symbol + 1, prefix);
        if (!symbol) {
            put(p, std::strlen(p));
            break;
        }
        put(p, static_cast<std::size_t>(symbol - p));
        p = symbol + prefix_length;
        char number[64];
        std::size_t digits = 0;
        for (; *p; ++p) {
            if (*p == ',' && is_digit(p[1])) continue;   // a thousands separator; a comma after it ends the amount
            if (!is_digit(*p) && *p != '-' && *p != '.') break;
            if (digits + 1 < sizeof number) number[digits++] = *p;
        }
        number[digits] = '\0';
        float value = static_cast<float>(std::strtod(number, nullptr));
        char money[96];
        put(money, money_text_of(money, sizeof money, deflate_to_todays_dollars(value, g_current_age, 1.0f)));
    }
    std::memcpy(text, out, used + 1);
}

namespace {

// Steps 1 to 4 of the sink: the detail level, the summary filter, the keep test and suppression. The detail-line
// test is asked only when the summary filter needs it.
template <typename IsDetailLine>
bool passes_detail_rules(IsDetailLine is_detail_line) {
    apply_detail_level();
    if (g_summary_mode && g_in_summary_block && !g_summary_detail &&
        !(g_account_summary && g_in_account_summary_block) && is_detail_line()) {
        return false;
    }
    bool keep = (g_summary_mode && g_in_summary_block && !g_summary_detail) ||
                (g_summary_mode && g_in_account_summary_block && !g_full_detail) ||
                (g_summary_mode && g_in_summary_block && !g_full_detail) ||
                (g_summary_mode && g_in_net_worth_block) || (!g_summary_mode && g_full_detail);
    return keep && !g_suppress_result_lines;
}

bool contains(const char* text, std::size_t length, const char* part, std::size_t part_length) {
    if (length < part_length) return false;
    for (const char* p = text; (p = static_cast<const char*>(std::memchr(p, part[0], length - (p - text))));
         ++p) {
        if (static_cast<std::size_t>(text + length - p) < part_length) return false;
        if (std::memcmp(p, part, part_length) == 0) return true;
    }
    return false;
}

}  // namespace

bool result_line_wanted(int32_t mode, const std::FILE* file, bool detail_line) {
    if (!passes_detail_rules([&] { return detail_line; })) return false;
    if (g_current_age < g_first_report_age) return false;
    return mode == RUN_MODE_LIST || file != nullptr;
}

int32_t emit_result_line(int32_t mode, std::FILE* file, WindowHandle window, int32_t control_id,
                         const char* text, int32_t event_index) {
    if (!text) return 0;
    // The text is measured once; a line longer than the sink's buffer is cut to it, as a copy into it would be.
    std::size_t length = strnlen(text, RESULT_LINE_SIZE - 1);
    if (!passes_detail_rules([&] { return contains(text, length, "          ", 10); })) return 0;

    char converted[RESULT_LINE_SIZE];
    const char* line = text;
    auto in_todays_money = [&] {
        if (!g_todays_dollars) return;
        std::memcpy(converted, text, length);
        converted[length] = '\0';
        convert_line_to_todays_dollars(converted, sizeof converted);
        line = converted;
        length = std::strlen(converted);
    };
    if (mode == RUN_MODE_LIST) {
        if (contains(text, length, "------", 6) || begins_with(text, "??")) return 0;
        if (g_current_age < g_first_report_age) return 0;
        for (std::size_t i = 0; i < 4 && i < length; ++i) {
            if (text[i] != '.') continue;
            int index = age_index(g_current_age);
            if (text[i + 1] == '0' && index >= 0) g_first_line_of_age[index] = g_result_line_count;
            break;
        }
        char cut[RESULT_LINE_SIZE];
        if (!g_todays_dollars && text[length] != '\0') {
            std::memcpy(cut, text, length);
            cut[length] = '\0';
            line = cut;
        }
        in_todays_money();
        int32_t number = g_result_line_count;
        if (number >= 0 && number < RESULT_LINE_TABLE_SIZE && control_id == RESULTS_LIST_CONTROL) {
            g_result_line_event[number] = event_index;
        }
        ++g_result_line_count;
        if (control_id == RESULTS_LIST_CONTROL) {
            platform_add_results_line(window, line, number);
        } else {
            platform_add_list_box_line(window, control_id, line);
        }
        return 0;
    }
    if (file && begins_with(text, "??")) std::fputs("\n\n", file);
    if (g_current_age < g_first_report_age || !file) return 0;
    in_todays_money();
    std::fwrite(line, 1, length, file);
    std::fputc('\n', file);
    return 0;
}

int32_t emit_event_list_line(int32_t mode, std::FILE* file, WindowHandle window, const char* text,
                             int32_t event_index) {
    if (g_suppress_result_lines || !text) return 0;
    if (mode == RUN_MODE_LIST) {
        int32_t number = g_event_list_line_count++;
        platform_add_event_list_line(window, text, number, event_index);
        return number;
    }
    bool is_event = event_index >= 0 && event_index < EVENT_SLOT_COUNT;
    char line[RESULT_LINE_SIZE];
    copy_text(line, text);
    if (!g_print_selected_events && is_event && line[0] && line[1] >= '1' && line[1] <= '9') {
        const EventExtension& x = g_event_extensions[event_index];
        char marker[16] = "";
        if (x.baseline_only == 1) append_text(marker, sizeof marker, "B");
        for (int g = 1; g < SCENARIO_GROUP_COUNT; ++g) {
            char digit[2] = {static_cast<char>('0' + g), '\0'};
            if (x.in_group[g] == 1) append_text(marker, sizeof marker, digit);
        }
        const char* blank = nullptr;
        for (int i = 1; i <= 9 && line[i]; ++i) {
            if (line[i] == ' ') {
                blank = line + i;
                break;
            }
        }
        if (marker[0] && blank) {
            char marked[RESULT_LINE_SIZE];
            std::size_t head = static_cast<std::size_t>(blank - line) + 1;
            format_line(marked, sizeof marked, "%.*s(%s) %s       ", static_cast<int>(head), line, marker,
                          line + head);
            copy_text(line, marked);
        }
    }
    bool in_printed_group = !is_event || g_event_extensions[event_index].in_group[0] == 1 ||
                            (g_scenario_options.current_group >= 0 &&
                             g_scenario_options.current_group < SCENARIO_GROUP_COUNT &&
                             g_event_extensions[event_index].in_group[g_scenario_options.current_group] == 1);
    if (file && begins_with(line, "??") && (!g_print_selected_events || in_printed_group)) std::fputs("\n\n", file);
    if (g_current_age < g_first_report_age || !file) return 0;
    // A switched-off event is left out whole, by its stored age, not by how a line begins.
    float stored_age = is_event ? g_events[event_index].start_age : 0.0f;
    if (is_event && stored_age > START_AGE_SWITCHED_OFF && stored_age < START_AGE_HIDDEN) return 0;
    if (g_print_selected_events && is_event && stored_age >= START_AGE_SWITCHED_OFF) return 0;
    std::fprintf(file, "%s\n", line);
    return 0;
}

std::size_t rate_percent_text(char* out, float rate, int precision, int width, std::size_t field_size) {
    std::size_t n;
    if (g_current_report_id != REPORT_COMPARE_GROUPS) {
        // A number's text starts with its sign or a digit and ends in a digit or a letter ("nan", "inf"): the
        // trim takes only the padding blanks, so a text made without them is the field when it fits.
        n = fixed_text(out, NUMBER_TEXT_SIZE, rate, precision);
        if (field_size == 0 || n < field_size) {
            out[n] = '%';
            out[n + 1] = '\0';
            return n + 1;
        }
    }
    n = fixed_text(out, NUMBER_TEXT_SIZE, rate, precision, -width);
    if (field_size > 0 && n > field_size - 1) n = field_size - 1;
    out[n] = '\0';
    trim_field_text(out);
    n = std::strlen(out);
    out[n] = '%';
    out[n + 1] = '\0';
    return n + 1;
}
