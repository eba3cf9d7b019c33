// The preview's frame: a sunken edge two units deep around the page area, shadow above and left, light below
// and right.
#include "common/print/preview_frame.h"
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <string>

TEST(PreviewFrame, TheSunkenEdgeIsShadowAboveAndLightBelow) {
    DrawSurface* s = make_recording_surface(100, 100, 96);
    draw_sunken_edge(s, DrawRect{0, 0, 6, 5});
    // Outer ring on (0,0)-(6,5), inner ring one unit in on (1,1)-(5,4); right and bottom exclusive.
    EXPECT_EQ(std::string(recording_text(s)),
              "fill 0,0 5,1 #A0A0A0\nfill 0,0 1,4 #A0A0A0\nfill 0,4 6,5 #FFFFFF\nfill 5,0 6,5 #FFFFFF\n"
              "fill 1,1 4,2 #696969\nfill 1,1 2,3 #696969\nfill 1,3 5,4 #E3E3E3\nfill 4,1 5,4 #E3E3E3\n");
    free_draw_surface(s);
}

TEST(PreviewFrame, TheFrameDrawsTheEdgeAroundThePageArea) {
    DrawSurface* s = make_recording_surface(400, 300, 96);
    draw_preview_frame(s, 400, 300);
    const std::string text = recording_text(s);
    // The edge spans (32, 13) to (w - 26, h - 48): its outer light strip below runs along y = 251.
    EXPECT_NE(text.find("fill 32,251 374,252 #FFFFFF"), std::string::npos) << text;
    EXPECT_NE(text.find("fill 32,13 373,14 #A0A0A0"), std::string::npos) << text;
    free_draw_surface(s);
}
