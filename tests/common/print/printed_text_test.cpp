// Printed-page texts: date and time from a fixed clock, rate texts and file labels.
#include "common/print/printed_text.h"

#include "platform/headless/local_clock_setting.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

class PrintedText : public ::testing::Test {
protected:
    void TearDown() override { use_real_local_time(); }
};

TEST_F(PrintedText, DateTextsAndTheirYears) {
    struct Case {
        LocalTime now;
        const char* date;
        int year;
    } cases[] = {
        {{2012, 3, 1, 0, 0, 0}, "March 1, 2012", 2012},
        {{1999, 12, 31, 0, 0, 0}, "December 31, 2099", 2099},  // the year is 2000 + its last two digits
        {{2024, 1, 9, 0, 0, 0}, "January 9, 2024", 2024},
    };
    for (const Case& c : cases) {
        set_local_time(c.now);
        char text[40];
        format_current_date(text, sizeof text);
        EXPECT_STREQ(text, c.date);
        std::int16_t month = 0, day = 0;
        std::int32_t year = 0;
        get_current_date_parts(&month, &day, &year);
        EXPECT_EQ(month, c.now.month);
        EXPECT_EQ(day, c.now.day);
        EXPECT_EQ(year, c.year);
    }
}

TEST_F(PrintedText, TimeTextOnTheTwelveHourClock) {
    struct Case {
        int hour, minute, second;
        const char* expected;
    } cases[] = {
        {0, 0, 0, "12:00:00 AM "},
        {12, 0, 0, "12:00:00 PM "},
        {9, 5, 7, "9:05:07 AM "},
        {23, 59, 59, "11:59:59 PM "},
        {11, 59, 59, "11:59:59 AM "},
        {13, 0, 1, "1:00:01 PM "},
    };
    for (const Case& c : cases) {
        set_local_time({2012, 3, 1, c.hour, c.minute, c.second});
        char text[20];
        format_current_time(text, sizeof text);
        EXPECT_STREQ(text, c.expected);
    }
}

TEST_F(PrintedText, RateTextHasNoBlankBeforeThePercentSign) {
    struct Case {
        const char* prefix;
        float rate;
        const char* expected;
    } cases[] = {
        {"Rate: ", 8.0f, "Rate: 8.000%"},
        {" Tax = ", 4.5f, " Tax = 4.500%"},
        {"", -1.25f, "-1.250%"},
        {"x", 1234.5678f, "x1234.568%"},
    };
    for (const Case& c : cases) {
        char text[64] = "old content";
        EXPECT_EQ(format_rate_text(c.prefix, c.rate, text, sizeof text), text);
        EXPECT_STREQ(text, c.expected);
    }
}

TEST_F(PrintedText, RateTextMayUseItsOwnPrefixAndStaysInItsBuffer) {
    char text[16] = "Inflation = ";
    format_rate_text(text, 3.0f, text, sizeof text);
    EXPECT_STREQ(text, "Inflation = 3.0");  // cut to 15 characters
    char prefix[300];
    std::memset(prefix, 'p', sizeof prefix - 1);
    prefix[sizeof prefix - 1] = '\0';
    char out[200];
    format_rate_text(prefix, 1.0f, out, sizeof out);
    EXPECT_EQ(std::strlen(out), sizeof out - 1);
}

TEST_F(PrintedText, FileLabelShortensLongPaths) {
    struct Case {
        unsigned limit;
        const char* path;
        const char* expected;
    } cases[] = {
        {35, "C:\\plans\\mine.qar", "File: C:\\plans\\mine.qar"},
        {10, "C:\\plans\\mine.qar", "File: mine.qar"},
        {10, "/home/user/plans/mine.qar", "File: mine.qar"},
        {5, "averylongname.qar", "File: averylongname.qar"},
        {5, "\\averylongname.qar", "File: \\averylongname.qar"},  // the first character is not a separator
        {0, "", "File: "},
    };
    for (const Case& c : cases) {
        char text[64];
        format_file_label(c.limit, text, sizeof text, c.path);
        EXPECT_STREQ(text, c.expected) << c.path;
    }
}

}  // namespace
