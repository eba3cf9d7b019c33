// Field text trimming: quotes, trailing punctuation, leading blanks, the percent mode and the comparison report.
#include "planner/model/field_text.h"

#include "planner/model/report_ids.h"
#include "planner/model/display_state.h"
#include "common/helpers/text_copy.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

class FieldText : public ::testing::Test {
protected:
    void TearDown() override {
        g_percent_mode = 0;
        g_current_report_id = 0;
    }
};

TEST_F(FieldText, TrimsByTheRules) {
    struct Case {
        const char* input;
        int percent_mode;
        const char* expected;
    } cases[] = {
        {"\"12.5%\"", 1, "12.5%"},
        {"\"12.5%\"", 0, "12.5"},
        {"   Savings  ", 0, "Savings"},
        {"1,234.50,\t\n", 0, "1,234.50"},
        {"\"Name\"", 0, "Name"},
        {"-12.5-", 0, "-12.5"},
        {"   ", 0, ""},           // blanks only: all cut from the end
        {"%%", 1, "%%"},
        {"", 0, ""},
        {"\"", 0, ""},
    };
    for (const Case& c : cases) {
        g_percent_mode = c.percent_mode;
        char text[32];
        copy_text(text, c.input);
        trim_field_text(text);
        EXPECT_STREQ(text, c.expected) << "input '" << c.input << "' percent " << c.percent_mode;
    }
}

TEST_F(FieldText, LeavesTextAloneWhileTheGroupComparisonIsShown) {
    g_current_report_id = REPORT_COMPARE_GROUPS;
    char text[32] = "  \"Base Line\"  ";
    trim_field_text(text);
    EXPECT_STREQ(text, "  \"Base Line\"  ");
}

}  // namespace
