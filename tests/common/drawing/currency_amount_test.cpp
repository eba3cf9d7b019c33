// Money texts of graph labels and calculator amounts.
#include "common/drawing/currency_amount.h"
#include "common/helpers/currency.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MoneyFormat = void (*)(char*, std::size_t, std::int32_t);

std::string money(const char* number, int currency, int leading_blank = 0,
                  MoneyFormat format = format_currency_amount) {
    set_currency(currency);
    char text[64];
    std::snprintf(text, sizeof text, "%s", number);
    format(text, sizeof text, leading_blank);
    return text;
}

}  // namespace

TEST(CurrencyAmount, MoneyTexts) {
    struct {
        const char* number;
        int currency, leading_blank;
        const char* expected;
    } cases[] = {
        {"1234567.89", CURRENCY_DOLLARS, 0, "$1,234,567.89"},
        {"-1234.50", CURRENCY_DOLLARS, 0, "$-1,234.50"},
        {"-123456.00", CURRENCY_DOLLARS, 0, "$-123,456.00"},
        {"123.00", CURRENCY_DOLLARS, 0, "$123.00"},
        {"1000.00", CURRENCY_DOLLARS, 0, "$1,000.00"},
        {"1234", CURRENCY_DOLLARS, 0, "$1234"},
        {"11050.00     ", CURRENCY_DOLLARS, 0, "$11,050.00"},
        {"0.00", CURRENCY_DOLLARS, 1, " 0"},
        {"-0.00", CURRENCY_DOLLARS, 0, "0"},
        {"$5.00", CURRENCY_DOLLARS, 0, "0"},
        {"1234.50", CURRENCY_DOLLARS, 1, " $1,234.50"},
        {"1000.00", CURRENCY_RUPEES, 0, "Rs.1,000.00"},
        {"1000.00", CURRENCY_RANDS, 0, "R1,000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(money(c.number, c.currency, c.leading_blank), c.expected) << c.number;
    set_currency(CURRENCY_DOLLARS);
}

TEST(CurrencyAmount, NeverPassesTheBuffer) {
    set_currency(CURRENCY_RUPEES);
    char text[8] = "1234567";
    format_currency_amount(text, 0);
    EXPECT_EQ(std::string(text), "Rs.1234") << "cut to the buffer";
    set_currency(CURRENCY_DOLLARS);
}

TEST(CurrencyAmount, WholeMoneyTexts) {
    struct {
        const char* number;
        int currency, leading_blank;
        const char* expected;
    } cases[] = {
        {"1234567", CURRENCY_DOLLARS, 0, "$1,234,567"}, {"-1234", CURRENCY_DOLLARS, 0, "$-1,234"},
        {"123", CURRENCY_DOLLARS, 0, "$123"},           {"1000", CURRENCY_DOLLARS, 1, " $1,000"},
        {"100000", CURRENCY_DOLLARS, 0, "$100,000"},    {"-100", CURRENCY_DOLLARS, 0, "$-100"},
        {"1000", CURRENCY_RUPEES, 0, "Rs.1,000"},       {"1000", CURRENCY_RANDS, 0, "R1,000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(money(c.number, c.currency, c.leading_blank, format_currency_label), c.expected) << c.number;
    set_currency(CURRENCY_DOLLARS);
}
