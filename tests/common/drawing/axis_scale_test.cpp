// The value-axis scale of the graphs and the strides of their labels.
#include "common/drawing/axis_scale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

TEST(AxisScale, RoundsTheTopAndPutsAGridLineOnZero) {
    struct {
        float min, max;
        float bottom, range, step;
    } cases[] = {
        {0, 12345, 0, 20000, 2000},
        {0, 50000, 0, 60000, 6000},
        {0, 9500, 0, 20000, 2000},  // the raised top 10000 is a whole decade
        {0, 999, 0, 2000, 200},
        {0, 7, 0, 10, 1},
        {0, 0, 0, 1, 0.1f},
        {-3000, 12345, -4000, 20000, 2000},  // top 16000
        {-250, 900, -400, 2000, 200},
        {-12000, 50000, -20000, 100000, 10000},
        {500, 12345, 0, 20000, 2000},  // a minimum above 0 still gives an axis from 0
        // Worked in float arithmetic: |-900| scales to 0.9f, whose leading digit is 8.
        {-900, 1050, -1200, 3000, 300},
        // The shift onto the grid would leave the top at 1400: the next round range is taken.
        {-500, 1450, -600, 3000, 300},
        // The bottom is lowered past three tenths until the data fits.
        {-1900, 500, -2100, 3000, 300},
    };
    for (const auto& c : cases) {
        AxisScale s = compute_axis_values(c.min, c.max, false);
        EXPECT_FLOAT_EQ(s.bottom, c.bottom) << c.min << " " << c.max;
        EXPECT_FLOAT_EQ(s.range, c.range) << c.min << " " << c.max;
        EXPECT_FLOAT_EQ(s.step, c.step) << c.min << " " << c.max;
        EXPECT_LE(s.bottom, c.min > 0 ? 0.0f : c.min) << "the bottom holds the data";
        EXPECT_GE(s.bottom + s.range, c.max) << "the top holds the data";
    }
}

TEST(AxisScale, DataNeverLeftOutsideTheAxis) {
    const float values[] = {0, 0.05f, 0.7f, 3, 11, 99, 101, 999.9f, 1000, 1001, 7300, 12345, 99999, 1.0e6f, 3.3e7f};
    for (float lo : values)
        for (float hi : values) {
            AxisScale s = compute_axis_values(-lo, hi, false);
            EXPECT_LE(s.bottom, -lo) << -lo << " " << hi;
            EXPECT_GE(s.bottom + s.range, hi) << -lo << " " << hi;
            EXPECT_GT(s.range, 0.0f);
            EXPECT_FLOAT_EQ(s.step * 10, s.range);
        }
}

TEST(AxisScale, HugeAndNonFiniteValuesGiveAFiniteAxis) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct {
        float min, max;
    } cases[] = {{0, 3e38f}, {0, FLT_MAX}, {-3e38f, 3e38f}, {0, inf}, {-inf, 100}, {nan, nan}, {-FLT_MAX, 0}};
    for (const auto& c : cases) {
        for (bool zoomed : {false, true}) {
            AxisScale s = compute_axis_values(c.min, c.max, zoomed);
            EXPECT_TRUE(std::isfinite(s.bottom) && std::isfinite(s.range) && std::isfinite(s.step))
                << c.min << " " << c.max << " zoomed " << zoomed;
            EXPECT_GT(s.range, 0.0f);
        }
    }
    AxisScale infinite = compute_axis_values(0, inf, false);
    EXPECT_FLOAT_EQ(infinite.range, 1.0f) << "an infinite maximum counts as 0";
    AxisScale huge = compute_axis_values(0, 3e38f, false);
    EXPECT_FLOAT_EQ(huge.range, FLT_MAX);
}

TEST(AxisScale, ZoomedAxisRunsFromZeroToTheMaximum) {
    AxisScale s = scale_axis_values_from_max(7300);
    EXPECT_FLOAT_EQ(s.bottom, 0);
    EXPECT_FLOAT_EQ(s.range, 7300);
    EXPECT_FLOAT_EQ(s.step, 730);
    EXPECT_FLOAT_EQ(scale_axis_values_from_max(0).range, 1);
    EXPECT_FLOAT_EQ(scale_axis_values_from_max(std::numeric_limits<float>::infinity()).range, 1);

    // Zoomed, the top is the leading digit times its decade (7000) raised by tenths of it, not rounded.
    AxisScale unrounded = compute_axis_values(0, 7300, true);
    EXPECT_FLOAT_EQ(unrounded.range, 7700);
    EXPECT_FLOAT_EQ(unrounded.step, 770);
}

TEST(AxisScale, LabelStrides) {
    struct {
        int plot_height, stride;
    } y_cases[] = {{200, 1}, {160, 1}, {100, 2}, {50, 3}, {20, 4}, {10, 5}, {0, 5}, {-40, 5}};
    for (const auto& c : y_cases) EXPECT_EQ(y_label_stride(c.plot_height, 16), c.stride) << c.plot_height;

    EXPECT_EQ(x_label_stride(40, 4, 7, 600), 3);
    EXPECT_EQ(x_label_stride(40, 4, 7, 2000), 1);
    EXPECT_EQ(x_label_stride(40, 3, 7, 0), 13) << "a plot of no width ends the halving";
    EXPECT_EQ(x_label_stride(40, 3, 7, -50), 13);
}
