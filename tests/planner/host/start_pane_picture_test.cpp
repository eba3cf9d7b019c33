// The start pane's picture: the panel frame, the centred notice lines and the stretched splash.
#include "planner/host/start_pane_picture.h"

#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StartPanePicture, PanelFrameHasShadowLightAndDarkEdges) {
    DrawSurface* s = make_recording_surface(400, 300, 96);
    draw_panel_frame(s, 2, 3, 391, 291, 4);
    EXPECT_EQ(std::string(recording_text(s)),
              "fill 6,291 395,295 #9696AA\n"
              "fill 391,7 395,295 #9696AA\n"
              "save\n"
              "pen solid 1 #FFFFFF\n"
              "move 2,290\n"
              "line_to 2,3\n"
              "line_to 390,3\n"
              "pen solid 1 #5A5A78\n"
              "line_to 390,290\n"
              "line_to 2,290\n"
              "restore\n");
    free_draw_surface(s);
}

TEST(StartPanePicture, NoticeLinesAreCentredAboveTheBottomAndTheSplashFillsTheMiddle) {
    // The recording's start font is 8 wide and 16 high: the notices of 44 and 56 characters are 352 and 448
    // wide, so they start at (400 - 352) / 2 = 24 and (400 - 448) / 2 = -24, three and two lines up.
    DrawSurface* s = make_recording_surface(400, 300, 96);
    DrawSurface* splash = make_memory_surface(s, 350, 350);
    paint_start_pane_picture(s, DrawRect{0, 0, 400, 300}, splash);
    std::string text = recording_text(s);
    EXPECT_EQ(text.substr(0, text.find("fill")),
              "background transparent #FFFFFF\n"
              "text_colour #9E9EFF\n"
              "text 24,252 left \"Nestward - retirement and financial planning\"\n"
              "text -24,268 left \"Tolvern Software - projections are estimates, not advice\"\n");
    EXPECT_NE(text.find("fill 6,291 395,295 #9696AA\n"), std::string::npos);
    // The square side is the shorter client side, 300: from x 50, 25 below the centred top, 50 short.
    EXPECT_EQ(text.substr(text.rfind("copy")), "copy 50,25 350,275 from 0,0 350,350 smooth\n");

    clear_recording(s);
    paint_start_pane_picture(s, DrawRect{0, 0, 400, 300}, nullptr);
    EXPECT_EQ(std::string(recording_text(s)).find("copy"), std::string::npos);
    free_draw_surface(splash);
    free_draw_surface(s);
}

TEST(StartPanePicture, GradientRunsFromBlueToBlackInStripes) {
    DrawSurface* s = make_recording_surface(512, 10, 96);
    fill_splash_gradient(s, DrawRect{0, 0, 512, 10});
    std::string text = recording_text(s);
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "fill 0,0 2,10 #0000FF\n");
    EXPECT_EQ(text.substr(text.rfind("fill")), "fill 510,0 512,10 #000000\n");
    free_draw_surface(s);
}

}  // namespace
