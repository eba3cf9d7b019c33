// The print preview's arithmetic: zoom limits, the view placed from the scroll bars, page steps, and the
// printer-resolution window's proportions.
#include "planner/reports/print_preview.h"

#include <gtest/gtest.h>

namespace {

PreviewView fitted_page(int width, int height) {
    PreviewView v = open_preview_view(5, 0, 1, 1);
    v.page_width = width;
    v.page_height = height;
    return v;
}

TEST(PrintPreview, DraggingAThumbHalfWayPlacesTheViewHalfWayThroughTheHiddenPart) {
    // Fit to page, 1056 high, zoom 2: the hidden part is 528 high, half of it 264.
    PreviewView v = fitted_page(816, 1056);
    v.zoom = 2;
    preview_scroll(v, 1, PreviewScroll::track, 50);
    EXPECT_EQ(v.y, 264);
    EXPECT_EQ(v.bar_y, 50);
    EXPECT_EQ(preview_offset(1056, 2, 50), 264);
}

TEST(PrintPreview, ClicksZoomInUpToEightAndOutToOneWhereTheViewReturnsTopLeft) {
    PreviewView v = fitted_page(816, 1056);
    for (int i = 0; i < 12; ++i) preview_click_in(v, 100, 100);
    EXPECT_EQ(v.zoom, PREVIEW_MAX_ZOOM);
    EXPECT_EQ(v.y, 1056 - 1056 / 8);
    for (int i = 0; i < 12; ++i) preview_zoom_out(v);
    EXPECT_EQ(v.zoom, 1);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.bar_x, 0);
    EXPECT_EQ(v.bar_y, 0);
}

TEST(PrintPreview, WithoutFitToPageTheScreenPreviewStaysAtZoomTwo) {
    PreviewView v = open_preview_view(3, 0, 0, 1);
    EXPECT_EQ(v.zoom, 2);
    preview_zoom_in(v);
    preview_zoom_out(v);
    EXPECT_EQ(v.zoom, 2);
    preview_set_fit(v, 1);
    EXPECT_EQ(v.zoom, 1);
}

TEST(PrintPreview, PageStepsStayWithinTheRange) {
    struct Case {
        int start_at_one, steps, expected;
    } cases[] = {{0, -3, 0}, {1, -3, 1}, {0, 9, 4}, {1, 2, 3}};
    for (const Case& c : cases) {
        PreviewView v = open_preview_view(4, c.start_at_one, 1, 1);
        EXPECT_EQ(v.page, c.start_at_one);
        for (int i = 0; i < (c.steps < 0 ? -c.steps : c.steps); ++i) preview_step(v, c.steps < 0 ? -1 : 1);
        EXPECT_EQ(v.page, c.expected) << c.start_at_one << " " << c.steps;
    }
}

TEST(PrintPreview, ScrollingAtZoomOneMovesNothingAndOffsetsStayOnThePage) {
    PreviewView v = fitted_page(816, 1056);
    preview_scroll(v, 1, PreviewScroll::line_on, 0);
    preview_scroll(v, 1, PreviewScroll::page_on, 0);
    EXPECT_EQ(v.y, 0);
    v.zoom = 4;
    for (int i = 0; i < 10; ++i) preview_scroll(v, 0, PreviewScroll::page_on, 0);
    EXPECT_EQ(v.x, 816 - 816 / 4);
    EXPECT_EQ(v.bar_x, 100);
}

TEST(PrintPreview, ThePrinterResolutionWindowKeepsThePageProportions) {
    struct Case {
        int old_w, old_h, new_w, new_h, landscape, width, height;
    } cases[] = {
        {370, 480, 370, 600, 0, 463, 600},  // height decides: 600 x 0.772
        {370, 480, 500, 480, 0, 500, 645},  // width decides: 500 x 1.29
        {370, 480, 300, 480, 0, 370, 480},  // never narrower than 370
        {480, 370, 600, 370, 1, 600, 463},
        {480, 370, 400, 370, 1, 480, 370},
    };
    for (const Case& c : cases) {
        PreviewSize s = printer_preview_size(c.old_w, c.old_h, c.new_w, c.new_h, c.landscape);
        EXPECT_EQ(s.width, c.width) << c.new_w << "x" << c.new_h;
        EXPECT_EQ(s.height, c.height) << c.new_w << "x" << c.new_h;
    }
}

}  // namespace
