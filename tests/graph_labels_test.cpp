// Money and percent labels of the graphs, and the rounding they use.
#include "planner/graphs/axis_labels.h"
#include "planner/graphs/round_half_up.h"
#include "planner/shell/currency.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::string label(float v, bool percent) {
    char text[AXIS_LABEL_SIZE];
    format_axis_label(v, percent, text, sizeof text);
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
    };
    for (const auto& c : cases) EXPECT_EQ(label(c.v, c.percent), c.expected) << c.v;
    char text[AXIS_LABEL_SIZE];
    EXPECT_FALSE(format_axis_label(0, false, text, sizeof text)) << "the zero money label is left out";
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
