// Colour lightening: the headroom rule and the switches that turn it off.
#include "planner/model/colour_lightening.h"

#include "planner/model/display_state.h"

#include <gtest/gtest.h>

namespace {

constexpr ColourValue rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

class ColourLightening : public ::testing::Test {
protected:
    void TearDown() override {
        g_lighten_colours = 1;
        g_colour_scheme = 2;
    }
};

TEST_F(ColourLightening, AddsAThirdOfTheHeadroom) {
    struct Case {
        ColourValue in, out;
    } cases[] = {
        {rgb(200, 200, 200), rgb(218, 218, 218)},
        {rgb(255, 255, 255), rgb(255, 255, 255)},   // headroom 1: nothing to add
        {rgb(0, 0, 255), rgb(0, 0, 255)},
        {rgb(100, 150, 0), rgb(100, 150, 0)},       // no blue: headroom 0, unchanged
        {rgb(10, 100, 40), rgb(61, 151, 91)},       // headroom 156 (green): +51
        {rgb(1, 2, 3), rgb(85, 86, 87)},            // headroom 253: +84
    };
    for (const Case& c : cases) EXPECT_EQ(lighten_color(c.in), c.out) << std::hex << c.in;
}

TEST_F(ColourLightening, DarkYellowSchemeKeepsColoursUnlessLighterIsGiven) {
    g_colour_scheme = 0;
    EXPECT_EQ(lighten_color(rgb(200, 200, 200)), rgb(200, 200, 200));
    g_lighten_colours = 0;  // LIGHTER
    EXPECT_EQ(lighten_color(rgb(200, 200, 200)), rgb(218, 218, 218));
    g_colour_scheme = 1;
    g_lighten_colours = 1;
    EXPECT_EQ(lighten_color(rgb(200, 200, 200)), rgb(218, 218, 218));
}

}  // namespace
