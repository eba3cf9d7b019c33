// Fixed-point texts without printf: the same characters as printf's "%W.Pf" for edge values and random floats,
// and the money texts built on them.
#include "common/helpers/currency.h"
#include "common/helpers/money_text.h"
#include "common/helpers/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct Format {
    const char* printf_format;
    int precision;
    int width;
};

// The formats the run's lines and files use.
const Format FORMATS[] = {
    {"%13.2f", 2, 13}, {"%-11.2f", 2, -11}, {"%.2f", 2, 0},  {"%5.1f", 1, 5},   {"%-13.2f", 2, -13},
    {"%-5.1f", 1, -5}, {"%f", 6, 0},        {"%.1f", 1, 0},  {"%-9.2f", 2, -9}, {"%-7.3f", 3, -7},
    {"%5.3f", 3, 5},   {"%-6.2f", 2, -6},   {"%15.2f", 2, 15},  {"%27.1f", 1, 27},  {"%-30.2f", 2, -30},
};

std::string by_printf(const Format& f, double value) {
    char text[NUMBER_TEXT_SIZE];
    std::snprintf(text, sizeof text, f.printf_format, value);
    return text;
}

std::string by_formatter(const Format& f, double value) {
    char text[NUMBER_TEXT_SIZE];
    format_fixed(text, sizeof text, value, f.precision, f.width);
    return text;
}

std::string money_by_printf(double value, int width, std::size_t size = 64) {
    char text[64];
    char format[16];
    std::snprintf(format, sizeof format, "%%-%d.2f", width);
    std::snprintf(text, size, format, value);
    format_money(text, size);
    return text;
}

std::string money_by_formatter(double value, int width, std::size_t size = 64) {
    char text[64];
    money_text_of(text, size, value, width);
    return text;
}

TEST(NumberText, EdgeValuesPrintAsPrintfPrintsThem) {
    std::vector<double> values = {0.0, -0.0, 1e9, -1e9, FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 0.005, 0.015,
                                  0.025, 0.125, 0.375, 2.5, 0.05, 0.15, 0.25, 0.35, 1.0 / 3.0, 999999.995,
                                  1234567.125, -0.004, -0.005, -0.0049, 99.95, 9.995, 123456789.0, 16777217.0};
    // Every half cent from 0 to 1 000 as a float, the values a run meets most: their ties round as printf does.
    for (int cents = 0; cents < 100000; ++cents) {
        float half = (static_cast<float>(cents) + 0.5f) / 100.0f;
        values.push_back(half);
        values.push_back(-half);
    }
    for (const Format& f : FORMATS) {
        for (double v : values) ASSERT_EQ(by_formatter(f, v), by_printf(f, v)) << f.printf_format << " of " << v;
    }
}

// Values at the edges of the integer form: ties at every precision, the largest magnitudes it takes and the first
// it hands on, the smallest that still round up, and negatives of each; through the formatter, straight into a
// line and into too little room.
TEST(NumberText, ATableOfEdgesPrintsAsPrintfPrintsThem) {
    std::vector<double> values = {
        0.5, 1.5, 2.5, 0.05, 0.25, 0.125, 0.0625, 0.03125, 0.015625, 0.0078125, 0.5e-6, 1.5e-6, 2.5e-6,
        0.4999999999999999, 0.5000000000000001, 9.5, 99.5, 999.995, 0.995, 0.9995, 0.99995, 0.999995, 0.9999995,
        1e-7, 4.9e-7, 5e-7, 5.1e-7, 1e-20, 1e-300, 4.9e-324, 2.2250738585072014e-308,
        1.8446744073709552e17,  // 2^64 hundredths: the first the integer form hands on at two decimals
        1.8446744073709550e17, 1.8446744073709552e19, 1.8446744073709552e13, 1.8446744073709552e12,
        9007199254740993.0, 9007199254740992.0, 4503599627370495.5, 1152921504606846976.0, 1152921504606846975.0,
        123456789012345680.0, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e25, 1e30, 1e38, 3.4028234663852886e38,
        1e100, 1e308, 16777216.0, 16777217.0, 8388608.5, 33554431.0, 2147483647.0, 4294967295.5,
        0.1, 0.2, 0.3, 0.7, 1.005, 1.015, 1.025, 1.035, 1.045, 2.675, 1234.565, 1234.575, 1000000.125,
    };
    for (double v : std::vector<double>(values)) values.push_back(-v);
    for (float f : {0.005f, 0.015f, 1.005f, 2.675f, 1234.565f, 99999.995f, 1e7f + 0.5f, 16777215.0f, 1e20f}) {
        values.push_back(f);
        values.push_back(-f);
    }
    for (const Format& f : FORMATS) {
        for (double v : values) {
            std::string expected = by_printf(f, v);
            ASSERT_EQ(by_formatter(f, v), expected) << f.printf_format << " of " << v;
            char line[NUMBER_TEXT_SIZE];
            ASSERT_EQ(fixed_text(line, sizeof line, v, f.precision, f.width), expected.size());
            ASSERT_EQ(std::string(line, expected.size()), expected) << f.printf_format << " of " << v;
            // Too little room: nothing written, the length told all the same.
            std::memset(line, 'x', sizeof line);
            ASSERT_EQ(fixed_text(line, expected.size() - 1, v, f.precision, f.width), expected.size());
            ASSERT_EQ(line[0], 'x');
        }
    }
    // Every cut of the money texts too, with the one-character symbol and the three-character prefix.
    for (int currency : {CURRENCY_DOLLARS, CURRENCY_RUPEES}) {
        set_currency(currency);
        for (double v : values) {
            ASSERT_EQ(money_by_formatter(v, 13), money_by_printf(v, 13)) << v;
            for (std::size_t size = 1; size < 40; ++size)
                ASSERT_EQ(money_by_formatter(v, 13, size), money_by_printf(v, 13, size)) << v << " size " << size;
        }
    }
    set_currency(CURRENCY_DOLLARS);
}

TEST(NumberText, DigitCountsAndDigitsAtEveryPowerOfTen) {
    uint64_t power = 1;
    for (std::size_t digits = 1; digits <= 20; ++digits) {
        for (uint64_t v : {power - 1, power, power + 1, power * 2 - 1}) {
            if (v == 0 && digits > 1) continue;
            std::string expected = std::to_string(v);
            ASSERT_EQ(decimal_digit_count(v), expected.size()) << v;
            char text[24];
            write_decimal_digits(text, v, expected.size());
            ASSERT_EQ(std::string(text, expected.size()), expected);
        }
        if (digits < 20) power *= 10;
    }
    ASSERT_EQ(decimal_digit_count(UINT64_MAX), 20u);
    char padded[8];
    write_decimal_digits(padded, 7, 3);
    EXPECT_EQ(std::string(padded, 3), "007");
}

TEST(NumberText, NonFiniteValuesPrintAsTheRunPrintsThem) {
    double nan = std::numeric_limits<double>::quiet_NaN();
    double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        Format format;
        const char* expected;
    } cases[] = {
        {nan, {"", 2, 0}, "nan"},           {-nan, {"", 2, 0}, "-nan"},         {inf, {"", 2, 0}, "inf"},
        {-inf, {"", 2, 0}, "-inf"},         {nan, {"", 2, 13}, "          nan"}, {-inf, {"", 2, -11}, "-inf       "},
        {inf, {"", 1, 5}, "  inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(by_formatter(c.format, c.value), c.expected);
    // The money text of a non-finite amount keeps what format_money keeps of the printf text.
    set_currency(CURRENCY_DOLLARS);
    EXPECT_EQ(money_by_formatter(nan, 13), "$");
    EXPECT_EQ(money_by_formatter(-nan, 13), "$-");
    EXPECT_EQ(money_by_formatter(-inf, 11), "$-");
}

TEST(NumberText, AMillionRandomFloatsPrintAsPrintfPrintsThem) {
    std::mt19937 random(20261227);
    std::uniform_int_distribution<uint32_t> bits;
    std::uniform_real_distribution<float> money(-5e7f, 5e7f);
    for (int i = 0; i < 1000000; ++i) {
        float value;
        if (i % 2 == 0) {
            uint32_t pattern = bits(random);
            std::memcpy(&value, &pattern, sizeof value);
            if (!std::isfinite(value)) continue;
        } else {
            value = money(random);
        }
        const Format& f = FORMATS[static_cast<std::size_t>(i) % (sizeof FORMATS / sizeof FORMATS[0])];
        ASSERT_EQ(by_formatter(f, value), by_printf(f, value)) << f.printf_format << " of " << value;
    }
}

TEST(NumberText, RandomDoublesPrintAsPrintfPrintsThem) {
    std::mt19937_64 random(1227);
    std::uniform_int_distribution<int> exponent(-40, 80);
    for (int i = 0; i < 300000; ++i) {
        uint64_t pattern = random();
        double value;
        std::memcpy(&value, &pattern, sizeof value);
        if (i % 2) value = std::ldexp(static_cast<double>(pattern >> 11), exponent(random) - 53);   // near 1e-12 .. 1e24
        if (!std::isfinite(value)) continue;
        const Format& f = FORMATS[static_cast<std::size_t>(i) % (sizeof FORMATS / sizeof FORMATS[0])];
        ASSERT_EQ(by_formatter(f, value), by_printf(f, value)) << f.printf_format << " of " << value;
    }
}

TEST(NumberText, ATextCutShortIsCutAsSnprintfCutsIt) {
    char text[8];
    EXPECT_EQ(format_fixed(text, sizeof text, 1234567.891, 2, 13), 13u);
    EXPECT_STREQ(text, "   1234");
    EXPECT_EQ(format_fixed(text, sizeof text, -98.765, 2), 6u);
    EXPECT_STREQ(text, "-98.77");
}

TEST(NumberText, MoneyTextsAreFormatMoneyOfThePrintfText) {
    const int currencies[] = {CURRENCY_DOLLARS, CURRENCY_POUNDS, CURRENCY_EUROS, CURRENCY_YEN,
                              CURRENCY_RUPEES, CURRENCY_RANDS, CURRENCY_PESOS};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> amount(-2e9f, 2e9f);
    for (int code : currencies) {
        set_currency(code);
        for (int i = 0; i < 20000; ++i) {
            float value = i < 10 ? static_cast<float>(i * 1000 - 5000) : amount(random);
            int width = i % 2 ? 13 : 11;
            ASSERT_EQ(money_by_formatter(value, width), money_by_printf(value, width)) << value;
            ASSERT_EQ(money_by_formatter(value, width, 9), money_by_printf(value, width, 9)) << value;
        }
        EXPECT_EQ(money_by_formatter(FLT_MAX, 13), money_by_printf(FLT_MAX, 13));
    }
    set_currency(CURRENCY_DOLLARS);
    EXPECT_EQ(money_by_formatter(-1234.5, 11), "$-1,234.50");
    EXPECT_EQ(money_by_formatter(1e9, 13), "$1,000,000,000.00");
    EXPECT_EQ(money_by_formatter(-0.0, 13), "$-0.00");
}

}  // namespace
