// The drill-down's lines: filtering and composing what the projection offers, and heading removal.
#include "planner/reports/drill_lines.h"

#include "planner/engine/run_services.h"
#include "planner/model/run_state.h"
#include "planner/engine/todays_dollars.h"
#include "planner/model/report_state.h"
#include "planner/reports/text_padding.h"
#include "planner/model/display_state.h"
#include "common/helpers/money_text.h"
#include "common/helpers/text_copy.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

char g_drill_lines[DRILL_LINE_CAPACITY][DRILL_LINE_SIZE] = {};
int g_drill_line_count = 0;

void clear_drill_lines() { g_drill_line_count = 0; }

bool append_drill_line(const char* line) {
    if (g_drill_line_count >= DRILL_LINE_CAPACITY) return false;
    copy_text(g_drill_lines[g_drill_line_count++], line);
    return true;
}

void delete_drill_line(int index) {
    if (index < 0 || index >= g_drill_line_count) return;
    for (int i = index; i + 1 < g_drill_line_count; ++i) std::memcpy(g_drill_lines[i], g_drill_lines[i + 1], DRILL_LINE_SIZE);
    --g_drill_line_count;
}

void format_drill_amount(float amount, float age, char* out, std::size_t size) {
    char text[64];
    if (g_percent_mode) {
        std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(amount) * 100.0);
    } else {
        float shown = g_todays_dollars ? deflate_to_todays_dollars(amount, age, 1.0f) : amount;
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(shown));
        format_money(text);
    }
    pad_left_to_width(text, sizeof text, 15, ' ');
    copy_text(out, size, text);
}

namespace {

int whole(float age) { return static_cast<int>(age); }

int calendar_year(float age) { return whole(age) + g_birth_year + g_birthday_ahead; }

// Headings, notes and totals.
bool year_of_frame_line(float age) {
    if (g_show_years && g_drill_from_results) return whole(age) == g_drill_year;
    if (g_show_years) return calendar_year(age) == g_drill_year;
    return whole(age) == g_drill_year;
}

// Amount lines.
bool year_of_amount_line(float age) {
    return whole(age) == g_drill_year || (g_show_years && calendar_year(age) == g_drill_year);
}

bool is_account_category(std::int32_t category) { return category >= 11 && category <= 16; }

// A total belongs to the drilled cell; the account categories share one running total.
bool total_of_drilled_cell(std::int32_t category, std::int32_t column) {
    if (column != g_drill_column) return false;
    return category == g_drill_category || (is_account_category(category) && is_account_category(g_drill_category));
}

void add_line(const char* text1, const char* text2, const char* tail) {
    std::string line = text1 ? text1 : "";
    line += ' ';
    line += text2 ? text2 : "";
    line += '\t';
    line += tail;
    append_drill_line(line.c_str());
}

}  // namespace

void add_drill_down_line(int32_t category, int32_t column, float amount, float age, const char* text1,
                         const char* text2, int32_t zero_mode, int32_t kind) {
    if (g_quiet || !g_drill_active) return;
    char amount_text[64];
    switch (kind) {
    case DRILL_HEADING:
        if (year_of_frame_line(age)) add_line(text1, text2, " ");
        return;
    case DRILL_NOTE:
        if (year_of_frame_line(age)) append_drill_line((std::string("   \t") + (text2 ? text2 : "")).c_str());
        return;
    case DRILL_TOTAL:
        if (!year_of_frame_line(age) || !total_of_drilled_cell(category, column)) return;
        format_drill_amount(amount, age, amount_text, sizeof amount_text);
        add_line(text1, text2, amount_text);
        return;
    default:
        break;
    }
    if (category != g_drill_category || column != g_drill_column) return;
    if (zero_mode == 0 && amount == 0.0f) return;
    if (zero_mode == 1) amount = std::fabs(amount);
    if (!year_of_amount_line(age)) return;
    if (is_account_category(category)) g_drill_total += amount;
    format_drill_amount(amount, age, amount_text, sizeof amount_text);
    char first[DRILL_LINE_SIZE];
    copy_text(first, text1);
    if (kind == DRILL_DETAIL) pad_left_char(first, sizeof first, 2, ' ');
    add_line(first, text2, amount_text);
}

void remove_empty_drill_headings() {
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < g_drill_line_count - 1; ++i) {
            const char* line = g_drill_lines[i];
            const char* next = g_drill_lines[i + 1];
            if (!std::strstr(line, ":\t")) continue;
            bool filled_next = next[0] && next[0] != ' ' && next[1] && next[1] != ' ';
            if (filled_next || std::strstr(next, "____")) delete_drill_line(i);
        }
    }
}
