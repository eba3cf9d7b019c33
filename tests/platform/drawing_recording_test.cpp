// The recording drawing surface: the lines a painter's calls give, and its fixed text measures.
#include "platform/headless/drawing_recording.h"

#include <gtest/gtest.h>

#include <string>

namespace {

FontSpec font_of(int height, int width, const char* face = "Arial") {
    FontSpec f = {};
    f.height = height;
    f.width = width;
    f.weight = 400;
    std::strncpy(f.face, face, sizeof f.face - 1);
    return f;
}

// A small painter of the kind the graph and report code is made of: a framed, filled box with a title, a
// dashed rule, a pie slice and a wrapped note under it.
void paint_sample_panel(DrawSurface* s) {
    set_pen(s, PenStyle::solid, 1, rgb(0, 0, 0));
    set_solid_brush(s, rgb(255, 255, 0));
    draw_rectangle(s, DrawRect{10, 10, 110, 60});
    set_pen(s, PenStyle::dash, 1, rgb(0, 0, 255));
    draw_line(s, 10, 20, 30, 40);
    set_background(s, BackgroundMode::transparent, rgb(255, 255, 255));
    set_text_colour(s, rgb(255, 0, 0));
    set_font(s, font_of(20, 10));
    draw_text(s, 5, 5, TextAlign::left_top, "Net Worth");
    DrawPoint series[] = {{0, 50}, {10, 40}, {20, 45}};
    draw_polyline(s, series, 3);
    set_hatched_brush(s, Hatch::cross, rgb(0, 128, 0));
    draw_pie(s, DrawRect{0, 0, 100, 100}, DrawPoint{100, 50}, DrawPoint{50, 0});
    save_draw_state(s);
    clip_to_rect(s, DrawRect{0, 0, 50, 50});
    set_null_brush(s);
    draw_ellipse(s, DrawRect{1, 2, 3, 4});
    restore_draw_state(s);
    int height = draw_text_box(s, DrawRect{0, 70, 100, 200}, BoxAlign::centre, TEXT_BOX_WRAP,
                               "the quick brown fox");
    draw_text(s, 50, 70 + height, TextAlign::right_baseline, "say \"yes\"");
}

TEST(DrawingRecording, SamplePanelGivesOneLinePerCall) {
    DrawSurface* s = make_recording_surface(640, 480, 96);
    paint_sample_panel(s);
    EXPECT_EQ(std::string(recording_text(s)),
              "pen solid 1 #000000\n"
              "brush solid #FFFF00\n"
              "rectangle 10,10 110,60\n"
              "pen dash 1 #0000FF\n"
              "line 10,20 30,40\n"
              "background transparent #FFFFFF\n"
              "text_colour #FF0000\n"
              "font \"Arial\" 20x10 weight 400\n"
              "text 5,5 left \"Net Worth\"\n"
              "polyline 0,50 10,40 20,45\n"
              "brush hatched cross #008000\n"
              "pie 0,0 100,100 from 100,50 to 50,0\n"
              "save\n"
              "clip 0,0 50,50\n"
              "brush none\n"
              "ellipse 1,2 3,4\n"
              "restore\n"
              // 10 characters of 10 units fit a line: "the quick" and "brown fox", 2 lines of 20.
              "box 0,70 100,200 centre wrap \"the quick brown fox\" height 40\n"
              "text 50,110 right baseline \"say \\\"yes\\\"\"\n");
    clear_recording(s);
    EXPECT_STREQ(recording_text(s), "");
    free_draw_surface(s);
}

TEST(DrawingRecording, FontDetailsAndOtherShapesAreRecorded) {
    DrawSurface* s = make_recording_surface(100, 100, 300);
    FontSpec rotated = font_of(-30, 0, "Courier New");
    rotated.italic = 1;
    rotated.escapement = 900;
    rotated.weight = 700;
    set_font(s, rotated);
    DrawPoint triangle[] = {{0, 0}, {10, 0}, {5, 8}};
    draw_polygon(s, triangle, 3);
    clip_to_polygon(s, triangle, 3);
    clear_clip(s);
    fill_rect(s, DrawRect{1, 1, 5, 5}, 0x00102030);
    frame_rect(s, DrawRect{1, 1, 5, 5}, rgb(1, 2, 3));
    draw_round_rect(s, DrawRect{0, 0, 40, 20}, 4, 4);
    draw_arc(s, DrawRect{0, 0, 10, 10}, DrawPoint{10, 5}, DrawPoint{0, 5});
    set_pixel(s, 3, 4, rgb(255, 255, 255));
    move_to(s, 1, 1);
    line_to(s, 2, 2);
    draw_text(s, 0, 0, TextAlign::centre_bottom, "a\tb");
    std::uint32_t palette[2] = {0, 0xFFFFFF};
    unsigned char bits[8] = {};
    draw_dib(s, DrawRect{0, 0, 50, 50}, DibImage{2, 2, 1, palette, 2, bits, nullptr, 0});
    EXPECT_EQ(std::string(recording_text(s)),
              "font \"Courier New\" -30x0 weight 700 italic escapement 900\n"
              "polygon 0,0 10,0 5,8\n"
              "clip polygon 0,0 10,0 5,8\n"
              "clip none\n"
              "fill 1,1 5,5 #302010\n"
              "frame 1,1 5,5 #010203\n"
              "round_rect 0,0 40,20 corner 4,4\n"
              "arc 0,0 10,10 from 10,5 to 0,5\n"
              "pixel 3,4 #FFFFFF\n"
              "move 1,1\n"
              "line_to 2,2\n"
              "text 0,0 centre bottom \"a\\tb\"\n"
              "dib 0,0 50,50 from 2x2x1\n");
    free_draw_surface(s);
}

TEST(DrawingRecording, TextExtentAndMetricsFollowTheFontsSize) {
    struct Case {
        int height, width;
        const char* text;
        int extent_width, extent_height;
    } cases[] = {
        {0, 0, "Net Worth", 72, 16},  // no size given: 8 x 16
        {20, 0, "abc", 30, 20},       // width half the height
        {0, 7, "abcd", 28, 14},       // height twice the width
        {-12, 5, "ab", 10, 12},       // a negative height measures as its size
        {20, 6, "a\tb", 18, 20},      // a tab in one line of text is one character
        {20, 6, "", 0, 20},
    };
    DrawSurface* s = make_recording_surface(640, 480, 96);
    for (const Case& c : cases) {
        set_font(s, font_of(c.height, c.width));
        DrawSize size = text_extent(s, c.text);
        EXPECT_EQ(size.width, c.extent_width) << c.height << "x" << c.width << " " << c.text;
        EXPECT_EQ(size.height, c.extent_height) << c.height << "x" << c.width << " " << c.text;
        TextMetrics m = text_metrics(s);
        EXPECT_EQ(m.height, c.extent_height);
        EXPECT_EQ(m.average_width, c.width ? c.width : c.height ? (c.height < 0 ? -c.height : c.height) / 2 : 8);
        EXPECT_EQ(m.external_leading, 0);
    }
    free_draw_surface(s);
}

TEST(DrawingRecording, BoxedTextHeightCountsTheLinesItTakes) {
    // Font 20 high and 10 wide; the box is 100 wide, so a line holds 10 characters.
    struct Case {
        const char* text;
        unsigned flags;
        int height;
    } cases[] = {
        {"Net Worth", 0, 20},
        {"", TEXT_BOX_WRAP, 0},
        {"the quick brown fox", 0, 20},                  // one line without wrapping, however long
        {"the quick brown fox", TEXT_BOX_WRAP, 40},      // "the quick" / "brown fox"
        {"abcd fghij", TEXT_BOX_WRAP, 20},               // exactly 100: fits
        {"abcde fghij", TEXT_BOX_WRAP, 40},              // 110: the second word moves down
        {"abcdefghijklmno xy", TEXT_BOX_WRAP, 40},       // a word wider than the box keeps its own line
        {"aaaa     bbbb", TEXT_BOX_WRAP, 40},            // blanks count until the break, then are dropped
        {"a b c d e f g h i j k l", TEXT_BOX_WRAP, 60},  // "a b c d e" / "f g h i j" / "k l"
        {"one\ntwo", TEXT_BOX_WRAP, 40},
        {"one\r\ntwo", TEXT_BOX_WRAP, 40},
        {"one\n", TEXT_BOX_WRAP, 20},
        {"one\n\ntwo", TEXT_BOX_WRAP, 60},               // an empty paragraph is a line
        {"one\ntwo", 0, 20},                             // one line: newlines do not break
        {"\tabc def", TEXT_BOX_WRAP, 20},                // a tab is one character unless expanded
        {"\tabc def", TEXT_BOX_WRAP | TEXT_BOX_EXPAND_TABS, 40},  // the tab reaches 80, "abc" 110
        {"ab\tc", TEXT_BOX_WRAP | TEXT_BOX_EXPAND_TABS, 20},      // stop at 80, "c" ends at 90
    };
    DrawSurface* s = make_recording_surface(640, 480, 96);
    set_font(s, font_of(20, 10));
    for (const Case& c : cases) {
        clear_recording(s);
        EXPECT_EQ(draw_text_box(s, DrawRect{0, 0, 100, 10}, BoxAlign::left, c.flags, c.text), c.height) << c.text;
        EXPECT_EQ(draw_text_box(s, DrawRect{0, 0, 100, 10}, BoxAlign::left, c.flags | TEXT_BOX_MEASURE, c.text),
                  c.height)
            << c.text;
    }
    // Measuring draws nothing; clipping and tabs are named in the line.
    clear_recording(s);
    draw_text_box(s, DrawRect{0, 0, 100, 10}, BoxAlign::right, TEXT_BOX_MEASURE, "x");
    EXPECT_STREQ(recording_text(s), "");
    draw_text_box(s, DrawRect{0, 0, 100, 10}, BoxAlign::right, TEXT_BOX_CLIP | TEXT_BOX_EXPAND_TABS, "x");
    EXPECT_STREQ(recording_text(s), "box 0,0 100,10 right clip tabs \"x\" height 20\n");
    free_draw_surface(s);
}

TEST(DrawingRecording, RestoringTheStateGivesBackTheFontsMeasures) {
    DrawSurface* s = make_recording_surface(640, 480, 96);
    set_font(s, font_of(20, 10));
    save_draw_state(s);
    set_font(s, font_of(0, 4));
    EXPECT_EQ(text_extent(s, "ab").width, 8);
    restore_draw_state(s);
    EXPECT_EQ(text_extent(s, "ab").width, 20);
    restore_draw_state(s);  // one restore too many changes nothing
    EXPECT_EQ(text_extent(s, "ab").width, 20);
    free_draw_surface(s);
}

TEST(DrawingRecording, MemorySurfacesAndPages) {
    DrawSurface* page = make_recording_surface(2550, 3300, 300);
    DrawSurface* bitmap = make_memory_surface(page, 200, 100);
    ASSERT_NE(bitmap, nullptr);
    DeviceInfo d = device_info(bitmap);
    EXPECT_EQ(d.width, 200);
    EXPECT_EQ(d.height, 100);
    EXPECT_EQ(d.pixels_per_inch_x, 300);
    EXPECT_EQ(d.pixels_per_inch_y, 300);
    EXPECT_EQ(make_memory_surface(page, 0, 100), nullptr);

    fill_rect(bitmap, DrawRect{0, 0, 200, 100}, rgb(0, 0, 255));
    EXPECT_STREQ(recording_text(bitmap), "fill 0,0 200,100 #0000FF\n");
    EXPECT_TRUE(begin_page(page));
    copy_surface(page, DrawRect{0, 0, 2550, 3300}, bitmap, DrawRect{0, 0, 200, 100}, CopyMode::smooth);
    EXPECT_TRUE(end_page(page));
    begin_page(page);
    copy_surface(page, DrawRect{5, 5, 205, 105}, bitmap, DrawRect{0, 0, 200, 100}, CopyMode::exclusive_or);
    end_page(page);
    draw_line(page, 0, 0, 1, 1);
    ASSERT_EQ(recording_page_count(page), 2);
    EXPECT_STREQ(recording_page(page, 0), "begin_page\ncopy 0,0 2550,3300 from 0,0 200,100 smooth\nend_page\n");
    EXPECT_STREQ(recording_page(page, 1), "begin_page\ncopy 5,5 205,105 from 0,0 200,100 xor\nend_page\n");
    EXPECT_STREQ(recording_page(page, 2), "");
    EXPECT_STREQ(recording_text(page), "line 0,0 1,1\n");
    free_draw_surface(bitmap);
    free_draw_surface(page);
}

}  // namespace
