// The money text of graph labels, read-outs and calculator amounts.
#include "common/drawing/currency_amount.h"

#include "common/helpers/currency.h"
#include "common/helpers/money_text.h"
#include "common/helpers/text_copy.h"

#include <cstdlib>
#include <cstring>
#include <string>

void format_currency_amount(char* text, std::size_t size, std::int32_t leading_blank) {
    if (!text || size == 0) return;
    clean_number_text(text);
    // strtod reads the leading number; a text that starts with the currency symbol reads as 0.
    if (std::strtod(text, nullptr) == 0.0) {
        copy_text(text, size, leading_blank ? " 0" : "0");
        return;
    }
    std::string money = leading_blank ? " " : "";
    if (g_currency_symbol == 'R' && !g_currency_is_rands)
        money += "Rs.";
    else
        money += g_currency_symbol;

    // d: the index of the decimal point (0 when there is none); neg: a minus sign stands before it.
    int d = 0, neg = 0;
    for (int i = 0; text[i]; ++i) {
        if (text[i] == '-') neg = 1;
        if (text[i] == '.') {
            d = i;
            break;
        }
    }
    int commas = (d - 1 - neg) / 3;
    if (commas < 0) commas = 0;
    for (int p = 0; p < d; ++p) {
        int to_point = d - p;  // characters from this one up to the point
        if (p > 0 && to_point % 3 == 0 && to_point / 3 <= commas) money += ',';
        money += text[p];
    }
    money += text + d;
    copy_text(text, size, money.c_str());
}

void format_currency_label(char* text, std::size_t size, std::int32_t leading_blank) {
    if (!text || size == 0) return;
    clean_number_text(text);
    std::string money = leading_blank ? " " : "";
    if (g_currency_symbol == 'R' && !g_currency_is_rands)
        money += "Rs.";
    else
        money += g_currency_symbol;
    const char* digits = text;
    if (*digits == '-') {
        money += '-';
        ++digits;
    }
    const int length = static_cast<int>(std::strlen(digits));
    for (int i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0) money += ',';
        money += digits[i];
    }
    copy_text(text, size, money.c_str());
}
