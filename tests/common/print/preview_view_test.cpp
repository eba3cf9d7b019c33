// A page copied at its own size: the view scrolls over the part of the page outside the window, no further, and
// asks for the bars only along a direction where the page is larger than the window.
#include "common/print/preview_view.h"

#include <gtest/gtest.h>

namespace {

// A page of 1842 x 1056 (a screen 1920 wide less 78, eleven inches at 96 dpi) in a page area of 800 x 600, Fit
// to page cleared: 1042 x 456 lie outside the window.
PreviewView own_size_page() {
    PreviewView v = open_preview_view(0, 0, 0, 1);
    preview_place_page(v, 1842, 1056, 800, 600);
    return v;
}

TEST(PreviewView, APageAtItsOwnSizeScrollsOverThePartOutsideTheWindow) {
    struct Case {
        int vertical;
        PreviewScroll action;
        int track, times, offset, bar;
    } cases[] = {
        {0, PreviewScroll::track, 50, 1, 521, 50},     // half of 1042
        {1, PreviewScroll::track, 100, 1, 456, 100},   // the page's bottom edge at the window's
        {1, PreviewScroll::line_on, 0, 2, 160, 10},    // 80 a line, the bar 5
        {0, PreviewScroll::page_on, 0, 1, 800, 76},    // one window on; 800 of 1042 is 76 of the bar
        {0, PreviewScroll::page_on, 0, 2, 1042, 100},  // stops at the right edge
        {1, PreviewScroll::page_on, 0, 1, 456, 100},   // 600 on is past the bottom: held there
        {1, PreviewScroll::line_back, 0, 1, 0, 0},     // nothing above the top
    };
    for (const Case& c : cases) {
        PreviewView v = own_size_page();
        for (int i = 0; i < c.times; ++i) preview_scroll(v, c.vertical, c.action, c.track);
        EXPECT_EQ(c.vertical ? v.y : v.x, c.offset) << c.vertical << " " << static_cast<int>(c.action);
        EXPECT_EQ(c.vertical ? v.bar_y : v.bar_x, c.bar) << c.vertical << " " << static_cast<int>(c.action);
    }
}

TEST(PreviewView, BarsOnlyWhereThePartShownIsSmallerThanThePage) {
    struct Case {
        int fit, zoom, area_w, area_h, horizontal, vertical;
    } cases[] = {
        {1, 1, 800, 600, 0, 0},      // the whole page stretched into the window
        {1, 2, 800, 600, 1, 1},      // half of each extent
        {0, 2, 800, 600, 1, 1},      // own size, both extents larger than the window
        {0, 2, 1900, 600, 0, 1},     // the window as wide as the page
        {0, 2, 1900, 1100, 0, 0},
    };
    for (const Case& c : cases) {
        PreviewView v = open_preview_view(0, 0, c.fit, 1);
        v.zoom = c.zoom;
        preview_place_page(v, 1842, 1056, c.area_w, c.area_h);
        const PreviewBars bars = preview_bars(v);
        EXPECT_EQ(bars.horizontal, c.horizontal) << c.fit << " " << c.zoom << " " << c.area_w;
        EXPECT_EQ(bars.vertical, c.vertical) << c.fit << " " << c.zoom << " " << c.area_w;
    }
    // A window as large as the page moves nothing.
    PreviewView v = open_preview_view(0, 0, 0, 1);
    preview_place_page(v, 1842, 1056, 1900, 1100);
    preview_scroll(v, 0, PreviewScroll::page_on, 0);
    preview_scroll(v, 1, PreviewScroll::line_on, 0);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
}

TEST(PreviewView, AWindowMadeLargerPullsTheViewBackOntoThePage) {
    PreviewView v = own_size_page();
    preview_scroll(v, 0, PreviewScroll::track, 100);
    ASSERT_EQ(v.x, 1042);
    preview_place_page(v, 1842, 1056, 1000, 600);
    EXPECT_EQ(v.x, 842);
    EXPECT_EQ(v.bar_x, 100);
    // Fit to page ticked: the zoom decides the part shown again, whatever the window.
    preview_set_fit(v, 1);
    preview_zoom_in(v);
    preview_scroll(v, 1, PreviewScroll::track, 100);
    EXPECT_EQ(v.y, 1056 - 1056 / 2);
}

// The graph viewer places its page (and the part a copy at its own size shows) before every change. With Fit to
// page a click still zooms by the extents and places the view from the bars; without it a click leaves the
// scrolled page where it is.
TEST(PreviewView, ClicksOnAPlacedPageZoomWithFitToPageAndLeaveTheOwnSizeCopyAlone) {
    PreviewView v = open_preview_view(0, 0, 1, 1);
    preview_place_page(v, 1842, 1056, 800, 600);
    preview_click_in(v, 0, 0);
    preview_scroll(v, 1, PreviewScroll::page_on, 0);   // zoom 2: one page down is the bottom, bar 100
    ASSERT_EQ(v.bar_y, 100);
    preview_click_in(v, v.bar_x, v.bar_y);
    preview_place_page(v, 1842, 1056, 800, 600);
    EXPECT_EQ(v.zoom, 3);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 704);   // 1056 - 352
    EXPECT_EQ(v.bar_y, 100);
    preview_zoom_out(v);
    preview_place_page(v, 1842, 1056, 800, 600);
    EXPECT_EQ(v.y, 528);   // held at the bottom of the half shown
    preview_zoom_out(v);
    preview_place_page(v, 1842, 1056, 800, 600);
    EXPECT_EQ(v.zoom, 1);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.bar_y, 0);
    EXPECT_EQ(preview_bars(v).vertical, 0);

    PreviewView own = own_size_page();
    preview_scroll(own, 0, PreviewScroll::track, 50);
    preview_click_in(own, 50, 0);
    preview_zoom_out(own);
    EXPECT_EQ(own.x, 521);
    EXPECT_EQ(own.bar_x, 50);
    EXPECT_EQ(preview_bars(own).horizontal, 1);
}

}  // namespace
