// The GDI drawing surface on a memory bitmap: the pixels that fills, lines, pies and copies leave, and the
// device context given back as it was found.
#include "platform/win32/drawing_gdi.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

const Colour kWhite = rgb(255, 255, 255);

// A 24-bit 200 x 200 bitmap in a memory DC, white at the start.
class GdiCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        dc_ = CreateCompatibleDC(nullptr);
        ASSERT_NE(dc_, nullptr);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = 200;
        info.bmiHeader.biHeight = 200;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap_, nullptr);
        old_bitmap_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, 200, 200, WHITENESS);
        surface_ = make_gdi_surface(dc_);
        ASSERT_NE(surface_, nullptr);
    }
    void TearDown() override {
        free_draw_surface(surface_);
        SelectObject(dc_, old_bitmap_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Colour pixel(int x, int y) { return static_cast<Colour>(GetPixel(dc_, x, y)); }

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_bitmap_ = nullptr;
    DrawSurface* surface_ = nullptr;
};

TEST_F(GdiCanvas, FilledRectangleLineAndPieLeaveTheirPixels) {
    const Colour red = rgb(255, 0, 0), blue = rgb(0, 0, 255), green = rgb(0, 160, 0);
    fill_rect(surface_, DrawRect{10, 10, 30, 30}, red);
    EXPECT_EQ(pixel(10, 10), red);
    EXPECT_EQ(pixel(29, 29), red);
    EXPECT_EQ(pixel(30, 30), kWhite);  // right and bottom edges are outside
    EXPECT_EQ(pixel(9, 20), kWhite);

    set_pen(surface_, PenStyle::solid, 1, blue);
    draw_line(surface_, 0, 50, 100, 50);
    EXPECT_EQ(pixel(0, 50), blue);
    EXPECT_EQ(pixel(60, 50), blue);
    EXPECT_EQ(pixel(60, 51), kWhite);
    EXPECT_EQ(pixel(100, 50), kWhite);  // a line stops short of its end point

    // The quarter from 3 o'clock anticlockwise to 12 o'clock: the top right of the circle.
    set_pen(surface_, PenStyle::solid, 1, green);
    set_solid_brush(surface_, green);
    draw_pie(surface_, DrawRect{100, 0, 200, 100}, DrawPoint{200, 50}, DrawPoint{150, 0});
    EXPECT_EQ(pixel(170, 30), green);
    EXPECT_EQ(pixel(130, 30), kWhite);
    EXPECT_EQ(pixel(130, 70), kWhite);
    EXPECT_EQ(pixel(170, 70), kWhite);

    // A rectangle outlined with the pen and filled with a hatched brush; a null brush leaves the inside.
    set_pen(surface_, PenStyle::solid, 1, red);
    set_null_brush(surface_);
    draw_rectangle(surface_, DrawRect{10, 120, 60, 170});
    EXPECT_EQ(pixel(10, 140), red);
    EXPECT_EQ(pixel(35, 145), kWhite);
}

// A pixel read back has the colour drawn there; off the bitmap it reads black.
TEST_F(GdiCanvas, PixelsReadBackTheirColour) {
    fill_rect(surface_, DrawRect{10, 10, 20, 20}, rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(get_pixel(surface_, 15, 15), rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(get_pixel(surface_, 25, 15), kWhite);
    EXPECT_EQ(get_pixel(surface_, 500, 500), rgb(0, 0, 0));
}

TEST_F(GdiCanvas, MemorySurfaceStretchesOntoAnother) {
    DrawSurface* small = make_memory_surface(surface_, 10, 10);
    ASSERT_NE(small, nullptr);
    DeviceInfo d = device_info(small);
    EXPECT_EQ(d.width, 10);
    EXPECT_EQ(d.height, 10);
    fill_rect(small, DrawRect{0, 0, 5, 10}, rgb(0, 0, 255));  // left half blue, right half still white
    copy_surface(surface_, DrawRect{0, 100, 100, 200}, small, DrawRect{0, 0, 10, 10}, CopyMode::copy);
    EXPECT_EQ(pixel(20, 150), rgb(0, 0, 255));
    EXPECT_EQ(pixel(80, 150), kWhite);
    copy_surface(surface_, DrawRect{100, 100, 200, 200}, small, DrawRect{0, 0, 10, 10}, CopyMode::smooth);
    EXPECT_EQ(pixel(110, 150), rgb(0, 0, 255));

    // Copying with exclusive-or twice gives back what was there.
    fill_rect(surface_, DrawRect{0, 0, 10, 10}, rgb(10, 200, 30));
    copy_surface(surface_, DrawRect{0, 0, 10, 10}, small, DrawRect{0, 0, 10, 10}, CopyMode::exclusive_or);
    EXPECT_NE(pixel(2, 2), rgb(10, 200, 30));
    copy_surface(surface_, DrawRect{0, 0, 10, 10}, small, DrawRect{0, 0, 10, 10}, CopyMode::exclusive_or);
    EXPECT_EQ(pixel(2, 2), rgb(10, 200, 30));
    free_draw_surface(small);
}

TEST_F(GdiCanvas, ClipKeepsDrawingInsideAndRestoringDropsIt) {
    save_draw_state(surface_);
    clip_to_rect(surface_, DrawRect{0, 0, 50, 50});
    fill_rect(surface_, DrawRect{0, 0, 100, 100}, rgb(255, 0, 0));
    restore_draw_state(surface_);
    EXPECT_EQ(pixel(49, 49), rgb(255, 0, 0));
    EXPECT_EQ(pixel(60, 60), kWhite);
    fill_rect(surface_, DrawRect{0, 0, 100, 100}, rgb(0, 0, 255));
    EXPECT_EQ(pixel(60, 60), rgb(0, 0, 255));

    DrawPoint triangle[] = {{100, 100}, {200, 100}, {100, 200}};
    clip_to_polygon(surface_, triangle, 3);
    fill_rect(surface_, DrawRect{100, 100, 200, 200}, rgb(0, 255, 0));
    clear_clip(surface_);
    EXPECT_EQ(pixel(110, 110), rgb(0, 255, 0));
    EXPECT_EQ(pixel(190, 190), kWhite);
}

TEST_F(GdiCanvas, TextIsMeasuredWithTheChosenFont) {
    DeviceInfo d = device_info(surface_);
    EXPECT_EQ(d.width, 200);
    EXPECT_EQ(d.height, 200);
    EXPECT_GT(d.pixels_per_inch_x, 0);
    FontSpec font = {};
    font.height = 20;
    font.weight = 400;
    std::strcpy(font.face, "Arial");
    set_font(surface_, font);
    TextMetrics m = text_metrics(surface_);
    EXPECT_EQ(m.height, 20);
    DrawSize one = text_extent(surface_, "Net Worth");
    DrawSize two = text_extent(surface_, "Net Worth Net Worth");
    EXPECT_EQ(one.height, 20);
    EXPECT_GT(two.width, one.width);
    const char* three = "Net Worth Net Worth Net Worth";
    int single = draw_text_box(surface_, DrawRect{0, 0, 200, 200}, BoxAlign::left, TEXT_BOX_MEASURE, three);
    int wide = draw_text_box(surface_, DrawRect{0, 0, 1000, 200}, BoxAlign::left, TEXT_BOX_WRAP | TEXT_BOX_MEASURE,
                             three);
    int wrapped = draw_text_box(surface_, DrawRect{0, 0, one.width + 2, 200}, BoxAlign::left,
                                TEXT_BOX_WRAP | TEXT_BOX_MEASURE, three);
    EXPECT_EQ(single, 20);
    EXPECT_EQ(wide, 20);
    // At least the three lines of one "Net Worth" each, in whole lines (the system may break sooner).
    EXPECT_GE(wrapped, 60);
    EXPECT_EQ(wrapped % 20, 0);
    set_text_colour(surface_, rgb(0, 0, 0));
    set_background(surface_, BackgroundMode::transparent, kWhite);
    draw_text(surface_, 0, 0, TextAlign::left_top, "MMMM");
    bool inked = false;
    for (int x = 0; x < 40 && !inked; ++x)
        for (int y = 0; y < 20 && !inked; ++y) inked = pixel(x, y) != kWhite;
    EXPECT_TRUE(inked);
}

TEST(GdiSurface, FreeingGivesTheDeviceContextBackAsItWas) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
    HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    COLORREF text = GetTextColor(dc);
    DrawSurface* s = make_gdi_surface(dc);
    EXPECT_EQ(gdi_surface_dc(s), dc);
    set_pen(s, PenStyle::dash, 1, rgb(1, 2, 3));
    set_hatched_brush(s, Hatch::cross, rgb(4, 5, 6));
    FontSpec f = {};
    f.height = 30;
    set_font(s, f);
    set_text_colour(s, rgb(7, 8, 9));
    save_draw_state(s);
    set_pen(s, PenStyle::solid, 3, rgb(1, 1, 1));
    HGDIOBJ made_pen = GetCurrentObject(dc, OBJ_PEN);
    restore_draw_state(s);
    EXPECT_NE(GetCurrentObject(dc, OBJ_PEN), made_pen);
    free_draw_surface(s);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(GetTextColor(dc), text);
    DeleteDC(dc);
    EXPECT_EQ(make_gdi_surface(nullptr), nullptr);
}

}  // namespace
