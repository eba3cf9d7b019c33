// Number cleaning and the money text of lists and result lines, in each currency.
#include "common/helpers/money_text.h"

#include "common/helpers/currency.h"
#include "common/helpers/text_copy.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

class MoneyText : public ::testing::Test {
protected:
    void TearDown() override { set_currency(CURRENCY_DOLLARS); }
};

std::string money(const char* number) {
    char text[64];
    copy_text(text, number);
    format_money(text);
    return text;
}

TEST_F(MoneyText, CleaningRemovesBlanksAndCutsAtTheFirstStrangeCharacter) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {" 1 234x5", "1234"},
        {"   -12.50   ", "-12.50"},
        {"$1,234.50", "$1"},       // the comma ends the number
        {"45.67%", "45.67"},
        {"abc", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        char text[32];
        copy_text(text, c.input);
        clean_number_text(text);
        EXPECT_STREQ(text, c.expected) << "input '" << c.input << "'";
    }
}

TEST_F(MoneyText, CleaningKeepsTheCurrencySymbolOfTheCurrentCurrency) {
    set_currency(CURRENCY_RANDS);
    char text[16] = " R 12.5";
    clean_number_text(text);
    EXPECT_STREQ(text, "R12.5");
}

TEST_F(MoneyText, DollarsGetSymbolAndThousandsSeparators) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"-1234.50", "$-1,234.50"},
        {"999999.00", "$999,999.00"},
        {"1000000.00", "$1,000,000.00"},
        {"-123.45", "$-123.45"},
        {"0.00", "$0.00"},
        {"    12345.67    ", "$12,345.67"},  // as printed with "%-16.2f" or "%16.2f"
    };
    for (const Case& c : cases) EXPECT_EQ(money(c.input), c.expected) << "input '" << c.input << "'";
}

TEST_F(MoneyText, EachCurrencyPutsItsOwnSymbolInFront) {
    struct Case {
        int code;
        const char* expected;
    } cases[] = {
        {CURRENCY_DOLLARS, "$-12,345.67"}, {CURRENCY_POUNDS, "\xA3-12,345.67"}, {CURRENCY_EUROS, "\x80-12,345.67"},
        {CURRENCY_YEN, "\xA5-12,345.67"},  {CURRENCY_RUPEES, "Rs.-12,345.67"},  {CURRENCY_RANDS, "R-12,345.67"},
        {CURRENCY_PESOS, "$-12,345.67"},
    };
    for (const Case& c : cases) {
        set_currency(c.code);
        EXPECT_EQ(money("-12345.67"), c.expected) << "currency " << c.code;
    }
}

TEST_F(MoneyText, RupeesAfterRandsGetTheirPrefixBack) {
    set_currency(CURRENCY_RANDS);
    EXPECT_EQ(money("-12345.67"), "R-12,345.67");
    set_currency(CURRENCY_RUPEES);
    EXPECT_EQ(money("-12345.67"), "Rs.-12,345.67");
}

TEST_F(MoneyText, ResultNeverPassesTheBuffer) {
    char text[16];
    std::memset(text, 'x', sizeof text);
    copy_text(text, "1234567.89");
    format_money(text, 12);  // "$1,234,567.89" needs 14 bytes
    EXPECT_STREQ(text, "$1,234,567.");
    for (std::size_t i = 12; i < sizeof text; ++i) EXPECT_EQ(text[i], 'x') << "byte " << i;
}

}  // namespace
