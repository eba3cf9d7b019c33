// Money and percent labels of the graphs, and the rounding they use.
#include "common/drawing/axis_labels.h"
#include "common/drawing/boxed_labels.h"
#include "common/drawing/round_half_up.h"
#include "common/helpers/currency.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::string label(float v, bool percent, AxisSign sign = AxisSign::before_symbol) {
    char text[AXIS_LABEL_SIZE];
    format_axis_label(v, percent, sign, text, sizeof text);
    return text;
}

}  // namespace

TEST(GraphLabels, AxisLabels) {
    set_currency(CURRENCY_DOLLARS);
    struct {
        float v;
        bool percent;
        const char* expected;
    } cases[] = {
        {2000, false, "$2,000"}, {-3000, false, "-$3,000"}, {0, false, ""},   {50, true, "50%"},
        {0, true, "0%"},         {-25, true, "-25%"},       {999, false, "$999"}, {1234567, false, "$1,234,567"},
        {1234.5f, true, "1,234%"}, {-25000, true, "-25,000%"},
    };
    for (const auto& c : cases) EXPECT_EQ(label(c.v, c.percent), c.expected) << c.v;
    set_currency(CURRENCY_RUPEES);
    EXPECT_EQ(label(1234.5f, true), "1,234%") << "a percent label has no currency symbol";
    set_currency(CURRENCY_DOLLARS);
    char text[AXIS_LABEL_SIZE];
    EXPECT_FALSE(format_axis_label(0, false, AxisSign::before_symbol, text, sizeof text))
        << "the zero money label is left out";
    // The planner's graphs write negative money as its lists do; percents keep the sign in front.
    EXPECT_EQ(label(-400000, false, AxisSign::after_symbol), "$-400,000");
    EXPECT_EQ(label(-999, false, AxisSign::after_symbol), "$-999");
    EXPECT_EQ(label(2000, false, AxisSign::after_symbol), "$2,000");
    EXPECT_EQ(label(-25, true, AxisSign::after_symbol), "-25%");
}

TEST(GraphLabels, LargestFloatFitsTheLabel) {
    set_currency(CURRENCY_DOLLARS);
    std::string big = label(-FLT_MAX, false);
    EXPECT_EQ(big.substr(0, 6), "-$340,");
    EXPECT_EQ(big.size(), std::strlen("-$") + 39 + 12) << big;
    EXPECT_EQ(label(std::numeric_limits<float>::infinity(), false), "");
}

TEST(GraphLabels, RoundHalfUp) {
    struct {
        float x, rounded;
    } cases[] = {{2.5f, 3}, {2.49f, 2}, {-2.5f, -2}, {-2.7f, -2}, {0.5f, 1}, {-0.5f, 0}, {3.0f, 3}, {1.0e9f, 1.0e9f}};
    for (const auto& c : cases) EXPECT_EQ(round_half_up(c.x), c.rounded) << c.x;
}

TEST(GraphLabels, ValueTipLinesAreCentredOnEachOther) {
    struct {
        const char* first;
        const char* second;
        const char* line1;
        const char* line2;
    } cases[] = {
        {"Net Worth", "$1,234", " Net Worth ", "  $1,234   "},  // 3 blanks short: 1 in front, 2 behind
        {"Age 65", "Investment Accounts", "       Age 65        ", " Investment Accounts "},
        {"Taxes", "$5,000", "  Taxes ", " $5,000 "},  // one short: still one blank in front
        {"Same", "Four", " Same ", " Four "},
        {"", "", "  ", "  "},
    };
    for (const auto& c : cases) {
        char line1[64], line2[64];
        pad_tip_lines(c.first, c.second, line1, sizeof line1, line2, sizeof line2);
        EXPECT_STREQ(line1, c.line1) << c.first;
        EXPECT_STREQ(line2, c.line2) << c.first;
    }
    char small1[8], small2[8];
    pad_tip_lines("A long first line", "x", small1, sizeof small1, small2, sizeof small2);
    EXPECT_EQ(std::strlen(small1), 7u) << "cut to the buffer";
}

TEST(GraphLabels, ValueTipIsBoxedLeftOfItsPoint) {
    DrawSurface* s = make_recording_surface(400, 300, 96);
    draw_value_tip_label(s, 200, 50, "Net Worth", "$1,234", 0x808080, 0);
    std::string text = recording_text(s);
    // 11 characters of 8 units and two blanks: 13 blanks wide, its right edge at 200.
    EXPECT_NE(text.find("fill 96,50 200,82"), std::string::npos) << text;
    EXPECT_NE(text.find("\" Net Worth \""), std::string::npos);
    EXPECT_NE(text.find("\"  $1,234   \""), std::string::npos);
    free_draw_surface(s);
}
