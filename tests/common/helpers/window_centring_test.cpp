// Centring a dialog: the middle of the screen, 20 pixels up, halves taken whole.
#include "common/helpers/window_centring.h"

#include "platform/headless/window_geometry_setting.h"

#include <gtest/gtest.h>

namespace {

TEST(CenterWindow, MovesToTheMiddleLessTwentyPixels) {
    struct Case {
        int screen_width, screen_height;
        ScreenRect window;
        int x, y;
    } cases[] = {
        {1024, 768, {0, 0, 400, 300}, 312, 214},
        {1024, 768, {50, 60, 451, 361}, 312, 214},   // 401 x 301: halves 200 and 150
        {1025, 769, {0, 0, 300, 200}, 362, 264},
        {800, 600, {0, 0, 1000, 700}, -100, -70},    // larger than the screen
    };
    WindowHandle window = reinterpret_cast<WindowHandle>(0x42);
    for (const Case& c : cases) {
        clear_window_geometry();
        set_screen_size(c.screen_width, c.screen_height);
        set_window_rect(window, c.window);
        center_window(window);
        ASSERT_EQ(recorded_moves().size(), 1u);
        EXPECT_EQ(recorded_moves()[0].x, c.x);
        EXPECT_EQ(recorded_moves()[0].y, c.y);
    }
    clear_window_geometry();
}

TEST(CenterWindow, UnknownWindowIsNotMoved) {
    clear_window_geometry();
    center_window(reinterpret_cast<WindowHandle>(0x43));
    EXPECT_TRUE(recorded_moves().empty());
}

}  // namespace
