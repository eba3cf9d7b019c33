// The currency choice: names, codes and the Rands flag.
#include "common/helpers/currency.h"

#include <gtest/gtest.h>

namespace {

TEST(Currency, CodeSetsNameSymbolAndRandsFlag) {
    struct Case {
        int code;
        const char* name;
        char symbol;
        int code_kept;
        int is_rands;
    } cases[] = {
        {0, "Dollars", '$', 0, 0},
        {1, "Pounds", static_cast<char>(0xA3), 1, 0},
        {2, "Euros", static_cast<char>(0x80), 2, 0},
        {3, "Yen", static_cast<char>(0xA5), 3, 0},
        {4, "Rupees", 'R', 4, 0},
        {5, "Rands", 'R', 5, 1},
        {6, "Pesos", '$', 6, 0},
        {7, "Dollars", '$', 0, 0},   // any other code is Dollars
        {-1, "Dollars", '$', 0, 0},
    };
    for (const Case& c : cases) {
        set_currency(5);  // start from Rands so that every flag has to be set again
        set_currency(c.code);
        EXPECT_STREQ(g_currency_name, c.name) << "code " << c.code;
        EXPECT_EQ(g_currency_symbol, c.symbol) << "code " << c.code;
        EXPECT_EQ(g_currency_code, c.code_kept) << "code " << c.code;
        EXPECT_EQ(g_currency_is_rands, c.is_rands) << "code " << c.code;
    }
    set_currency(CURRENCY_DOLLARS);
}

TEST(Currency, SymbolSettersChangeOnlyTheSymbol) {
    set_currency(CURRENCY_DOLLARS);
    set_currency_symbol_euro();
    EXPECT_EQ(g_currency_symbol, static_cast<char>(0x80));
    EXPECT_STREQ(g_currency_name, "Dollars");
    EXPECT_EQ(g_currency_code, 0);
    set_currency_symbol_dollar();
}

}  // namespace
