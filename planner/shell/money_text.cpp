// Number texts made clean, and money texts of the planner's lists and result lines.
#include "planner/shell/money_text.h"

#include "planner/shell/currency.h"
#include "planner/shell/text_copy.h"

#include <cstring>
#include <string>

void clean_number_text(char* text) {
    if (!text) return;
    char* out = text;
    for (const char* in = text; *in; ++in) {
        if (*in != ' ') *out++ = *in;
    }
    *out = '\0';
    for (char* p = text; *p; ++p) {
        bool kept = *p == g_currency_symbol || *p == '.' || *p == '-' || (*p >= '0' && *p <= '9');
        if (!kept) {
            *p = '\0';
            break;
        }
    }
}

void format_money(char* text, std::size_t size) {
    if (!text || size == 0) return;
    clean_number_text(text);
    std::string money;
    if (g_currency_symbol == 'R' && !g_currency_is_rands) {
        money = "Rs.";
    } else {
        money = g_currency_symbol;
    }
    const char* point = std::strchr(text, '.');
    std::size_t whole_length = point ? static_cast<std::size_t>(point - text) : std::strlen(text);
    std::size_t digits_left = 0;  // digits of the whole part still to come
    for (std::size_t i = 0; i < whole_length; ++i) {
        if (text[i] != '-') ++digits_left;
    }
    for (std::size_t i = 0; i < whole_length; ++i) {
        if (text[i] == '-') {
            money += '-';
            continue;
        }
        money += text[i];
        --digits_left;
        if (digits_left > 0 && digits_left % 3 == 0) money += ',';
    }
    money += text + whole_length;
    copy_text(text, size, money.c_str());
}
