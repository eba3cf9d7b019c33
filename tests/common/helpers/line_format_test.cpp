// Lines formatted without printf: the same characters and lengths as std::snprintf, cut the same way.
#include "common/helpers/line_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
// Formats the same arguments both ways into buffers of every size from 0 to 40 and the full size.
template <typename... Args>
void expect_as_snprintf(const char* format, Args... args) {
    for (std::size_t size : {0, 1, 2, 5, 9, 13, 17, 24, 40, 400}) {
        char ours[400] = "untouched";
        char theirs[400] = "untouched";
        int n_ours = format_line(ours, size, format, args...);
        int n_theirs = std::snprintf(theirs, size, format, args...);
        ASSERT_EQ(n_ours, n_theirs) << format << " size " << size;
        ASSERT_STREQ(ours, theirs) << format << " size " << size;
    }
}
#pragma GCC diagnostic pop

TEST(LineFormat, TheRowsAndLinesOfARunAsSnprintfMakesThem) {
    expect_as_snprintf("%5.1f\t%s\t%d\t%13.2f\t%d\n", 61.0, "Credit Card: Visa payment", 106, 1234.565, 0);
    expect_as_snprintf("%5.1f\t%s\t2\t9\t%f\t%s\n", 60.0, "Fund", 300.0, "mark-1");
    expect_as_snprintf("%-5.1f\t%15s\t%15s", 45.0, "$1,234.00", "$-0.00");
    expect_as_snprintf("%-5.3f\t%15s", 45.125, "a cell wider than fifteen");
    expect_as_snprintf("%4d\t%.2f\t%-11.2f|", 2026, -0.005, 99.995);
    expect_as_snprintf("%-*.2f|%*.1f|", 13, 2.5, 7, -3.25);
    expect_as_snprintf("%.*s(%s) %s", 3, "head of line", "B1", "rest");
    expect_as_snprintf("Rate = %-6.2f%% Number = %-3d Min = %-6.2f", 5.125, 12, -1.0);
    expect_as_snprintf("%c%-4d|%3d|%2d", 'x', -7, 12345, 5);
    expect_as_snprintf("%-20s|%30s|", "left", "right");
    expect_as_snprintf("%13.2f %13.2f %.2f %f", static_cast<double>(FLT_MAX), -1e9, 0.0, -0.0);
    expect_as_snprintf("%5.1f %5.1f", std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity());
    expect_as_snprintf("%d|%d|%d|%d|%d|%d|%d|%d|%d", 0, 9, 10, 99, 100, 999, 1000, -1, -999);
    expect_as_snprintf("%d%d%-4d%3d%s%s", 7, 42, 5, 998, "", "abcd");
    expect_as_snprintf("a%%b\t\t%5s%-5s%c", "ab", "cd", 'z');
    expect_as_snprintf("a literal longer than four before %s and after it, then the end", "x");
    expect_as_snprintf("no conversion at all");
    expect_as_snprintf("");
    // Conversions left to the C library give its text too.
    expect_as_snprintf("%ld %u %x %05.1f %+d % a %e %.9f", 123456789L, 42u, 255u, 3.14159, 5, 1.5, 2.5e10, 1.0 / 3);
    expect_as_snprintf("%*.*f", 2, 12, 2.0 / 3);
}

TEST(LineFormat, RandomRowsAsSnprintfMakesThem) {
    std::mt19937 random(99);
    std::uniform_real_distribution<float> amount(-3e8f, 3e8f);
    std::uniform_int_distribution<int> number(-100000, 100000);
    for (int i = 0; i < 20000; ++i) {
        float a = amount(random);
        float b = amount(random) / 1000.0f;
        int n = number(random);
        expect_as_snprintf("%5.1f\t%s\t%d\t%13.2f\t%d\n", static_cast<double>(b), "Account 7", n, static_cast<double>(a), 2);
        expect_as_snprintf("%-11.2f|%-13.2f|%.2f|%f", static_cast<double>(a), static_cast<double>(b),
                           static_cast<double>(a), static_cast<double>(b));
    }
}

// Joined texts are the "%s%s..." line of the same parts, cut the same way.
TEST(LineFormat, JoinedPartsAsSnprintfMakesThem) {
    const char* long_name = "A name of forty characters, for the cut.";
    const char* const cases[][4] = {
        {"  ", "Spending", " - Withdraw ", "$40,000.00"},
        {"", "", "", ""},
        {"          ", "$1.00", " from ", long_name},
        {nullptr, "x", "", "y"},
    };
    for (const auto& parts : cases) {
        for (std::size_t size : {0, 1, 2, 5, 9, 13, 17, 24, 40, 400}) {
            char ours[400] = "untouched";
            char theirs[400] = "untouched";
            int n_ours = join_line(ours, size, {parts[0], parts[1], parts[2], parts[3]});
            int n_theirs = std::snprintf(theirs, size, "%s%s%s%s", parts[0] ? parts[0] : "(null)", parts[1], parts[2],
                                         parts[3]);
            ASSERT_EQ(n_ours, n_theirs) << parts[1] << " size " << size;
            ASSERT_STREQ(ours, theirs) << parts[1] << " size " << size;
        }
    }
}

}  // namespace
