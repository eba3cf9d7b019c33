// The rectangles of printed pages: the widened fill and the outline with its own pen.
#include "common/print/printed_rects.h"

#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintedRects, FillReachesFiftyUnitsFurtherOnlyWhenWidened) {
    DrawSurface* s = make_recording_surface(800, 600, 96);
    fill_rect_widened(s, DrawRect{10, 20, 110, 40}, rgb(255, 0, 0), 1);
    fill_rect_widened(s, DrawRect{10, 20, 110, 40}, rgb(255, 0, 0), 0);
    EXPECT_EQ(std::string(recording_text(s)), "fill 10,20 160,40 #FF0000\nfill 10,20 110,40 #FF0000\n");
    free_draw_surface(s);
}

TEST(PrintedRects, OutlineRunsDownAcrossUpAndBackWithItsPenOnlyForTheDrawing) {
    DrawSurface* s = make_recording_surface(800, 600, 96);
    draw_rect_outline(s, 10, 20, 110, 40, 1, 3, rgb(0, 0, 255));
    EXPECT_EQ(std::string(recording_text(s)),
              "save\npen solid 3 #0000FF\nmove 10,20\nline_to 10,40\nline_to 160,40\nline_to 160,20\n"
              "line_to 10,20\nrestore\n");
    free_draw_surface(s);
}

}  // namespace
