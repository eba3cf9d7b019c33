// The calculator's money texts.
#include "distribution_calculator/calculator_money.h"

#include "common/helpers/currency.h"
#include "common/helpers/money_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t rule72t_calculator::g_rand_mode = 0;

using rule72t_calculator::g_rand_mode;

namespace {

struct CurrencyWord {
    const char* word;
    void (*set)();
    int rands;
};

constexpr CurrencyWord CURRENCY_WORDS[] = {
    {"Rupee", set_currency_symbol_rupee, 0}, {"Dollar", set_currency_symbol_dollar, 0},
    {"Pound", set_currency_symbol_pound, 0}, {"Yen", set_currency_symbol_yen, 0},
    {"Peso", set_currency_symbol_peso, 0},   {"Euro", set_currency_symbol_euro, 0},
    {"Rand", set_currency_symbol_rand, 1},
};

constexpr std::size_t MONEY_TEXT_SIZE = 96;

// The cleaned number text with the sign in front and ',' between groups of three before the '.'.
void group_digits(char* text, std::size_t size, bool leading_blank) {
    char number[MONEY_TEXT_SIZE];
    std::snprintf(number, sizeof number, "%s", text);
    clean_number_text(number);
    char out[MONEY_TEXT_SIZE * 2];
    std::size_t n = 0;
    if (leading_blank) out[n++] = ' ';
    out[n++] = g_currency_symbol;
    if (g_currency_symbol == 'R' && !g_rand_mode) out[n++] = 's';
    const char* point = std::strchr(number, '.');
    const std::size_t whole = point ? static_cast<std::size_t>(point - number) : std::strlen(number);
    const std::size_t sign = number[0] == '-' ? 1 : 0;
    for (std::size_t i = 0; i < whole; ++i) {
        out[n++] = number[i];
        const std::size_t left = whole - 1 - i;
        if (i >= sign && left > 0 && left % 3 == 0) out[n++] = ',';
    }
    for (const char* p = number + whole; *p; ++p) out[n++] = *p;
    out[n] = '\0';
    std::snprintf(text, size, "%s", out);
}

}  // namespace

void apply_calculator_currency_words(const char* command_line) {
    set_currency_symbol_dollar();
    g_rand_mode = 0;
    if (command_line)
        for (const CurrencyWord& w : CURRENCY_WORDS) {
            if (!std::strstr(command_line, w.word)) continue;
            w.set();
            if (w.rands) g_rand_mode = 1;
        }
    g_currency_is_rands = g_rand_mode;
}

void format_calculator_currency_amount(char* text, std::size_t size) {
    if (size == 0) return;
    if (std::strtod(text, nullptr) == 0.0) {
        std::snprintf(text, size, "$0.00");
        return;
    }
    char number[MONEY_TEXT_SIZE];
    std::snprintf(number, sizeof number, "%s%s", text, std::strchr(text, '.') ? "" : ".00");
    group_digits(number, sizeof number, true);
    std::snprintf(text, size, "%s", number);
}

void format_calculator_currency_label(char* text, std::size_t size) {
    if (size == 0) return;
    char number[MONEY_TEXT_SIZE];
    std::snprintf(number, sizeof number, "%s", text);
    group_digits(number, sizeof number, false);
    std::snprintf(text, size, "%s", number);
}

void calculator_amount_text(float value, char* text, std::size_t size) {
    char number[MONEY_TEXT_SIZE];
    std::snprintf(number, sizeof number, "%-12.0f", static_cast<double>(value));
    format_calculator_currency_amount(number);
    std::snprintf(text, size, "%s", number);
}
