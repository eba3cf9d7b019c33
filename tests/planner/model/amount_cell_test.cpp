// Report and list cells: separators, zero, percent signs and the blank marker.
#include "planner/model/amount_cell.h"

#include "planner/model/report_ids.h"
#include "planner/model/display_state.h"
#include "common/helpers/text_copy.h"

#include <gtest/gtest.h>
#include <cstring>
#include <string>

namespace {

class AmountCell : public ::testing::Test {
protected:
    void TearDown() override {
        g_percent_mode = 0;
        g_current_report_id = 0;
    }
};

TEST_F(AmountCell, FormatsCells) {
    struct Case {
        const char* input;
        int percent_mode;
        const char* expected;
    } cases[] = {
        {"1234567.891", 0, "1,234,567.891"},
        {"-1234.50", 0, "-1,234.50"},
        {"-123.45", 0, "-123.45"},
        {"  12.5  ", 0, "12.5"},
        {"0", 0, "0.00"},
        {"0.00", 0, "0.00"},
        {"0.00", 1, "0.00%"},
        {"45.67%", 1, "45.67%"},
        {"1234", 0, "1234"},                       // no point: no separator
        {"  999999.00", 0, "999,999.00"},
        {"   -1000000.00", 0, "-1,000,000.00"},    // "%13.2f" of -1000000
        {"\t-87654321", 0, "    "},
        {"12-8765432.5", 1, "    "},
    };
    for (const Case& c : cases) {
        g_percent_mode = c.percent_mode;
        char text[260];
        copy_text(text, c.input);
        format_amount_cell(text);
        EXPECT_STREQ(text, c.expected) << "input '" << c.input << "' percent " << c.percent_mode;
    }
}

TEST_F(AmountCell, KeepsItsLeadingBlankDuringTheGroupComparison) {
    g_current_report_id = REPORT_COMPARE_GROUPS;  // the trim does nothing then
    char text[260] = "   1234.50";
    format_amount_cell(text);
    EXPECT_STREQ(text, " 1,234.50");
}

TEST_F(AmountCell, StaysInsideASmallBuffer) {
    char text[16];
    std::memset(text, 'x', sizeof text);
    copy_text(text, "1234567.89");
    g_percent_mode = 1;
    format_amount_cell(text, 12);
    EXPECT_STREQ(text, "1,234,567.8");
    for (std::size_t i = 12; i < sizeof text; ++i) EXPECT_EQ(text[i], 'x') << "byte " << i;
}

}  // namespace
