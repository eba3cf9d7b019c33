// The framed labels of the graphs.
#include "common/drawing/boxed_labels.h"

#include "common/helpers/text_copy.h"

#include <cstring>
#include <string>

namespace {
constexpr Colour WHITE = 0xFFFFFF;
}

FontSpec graph_label_font(int height, int weight, const char* face) {
    FontSpec font{};
    font.height = height;
    font.weight = weight;
    font.quality = 2;
    font.pitch_and_family = 1;
    copy_text(font.face, sizeof font.face, face ? face : "Arial");
    return font;
}

void draw_shadowed_frame(DrawSurface* s, int x, int y, int width, int height, bool shadow, Colour shade,
                         Colour outline) {
    const int r = x + width, b = y + height;
    if (shadow) {
        set_pen(s, PenStyle::solid, 1, shade);
        set_solid_brush(s, shade);
        draw_rectangle(s, {r, y + 4, r + 4, b + 4});
        draw_rectangle(s, {x + 4, b, r, b + 4});
    }
    set_pen(s, PenStyle::solid, 1, WHITE);
    draw_line(s, x, y - 1, r, y - 1);
    draw_line(s, x - 1, y - 1, x - 1, b - 1);
    set_pen(s, PenStyle::solid, 1, shade);
    draw_line(s, x + 1, y + 1, r - 2, y + 1);
    draw_line(s, x + 1, y + 1, x + 1, b - 1);
    set_pen(s, PenStyle::solid, 1, outline);
    const DrawPoint box[] = {{x, y}, {r, y}, {r, b}, {x, b}, {x, y}};
    draw_polyline(s, box, 5);
    set_pen(s, PenStyle::solid, 1, WHITE);
    const DrawPoint light[] = {{r - 1, y}, {r - 1, b - 1}, {x + 1, b - 1}};
    draw_polyline(s, light, 3);
}

void pad_tip_lines(const char* first, const char* second, char* line1, std::size_t size1, char* line2,
                   std::size_t size2) {
    std::string a = first ? first : "", b = second ? second : "";
    std::string& shorter = a.size() < b.size() ? a : b;
    const std::size_t longer = a.size() < b.size() ? b.size() : a.size();
    if (shorter.size() != longer) {
        std::size_t p = (longer - shorter.size()) / 2;
        if (p < 1) p = 1;
        shorter.insert(0, p, ' ');
        if (shorter.size() < longer) shorter.append(longer - shorter.size(), ' ');
    }
    copy_text(line1, size1, (" " + a + " ").c_str());
    copy_text(line2, size2, (" " + b + " ").c_str());
}

namespace {

int blank_width(DrawSurface* s) {
    const int b = text_extent(s, " ").width;
    return b > 0 ? b : 1;
}

// The box of k blanks at (left, y), `height` high, with the text at text_x.
void boxed_line(DrawSurface* s, int left, int y, int k, int b, int height, int text_x, const char* text, Colour shade,
                Colour outline, Colour background) {
    fill_rect(s, {left, y, left + k * b, y + height}, background);
    set_background(s, BackgroundMode::transparent, WHITE);
    draw_text(s, text_x, y, TextAlign::left_top, text);
    draw_shadowed_frame(s, left, y, k * b, height, true, shade, outline);
}

}  // namespace

void draw_boxed_label_left(DrawSurface* s, int x, int y, const char* text, Colour shade, Colour outline) {
    draw_boxed_label_left_on(s, x, y, text, shade, outline, system_colour(SystemColour::button_face));
}

void draw_boxed_label_left_on(DrawSurface* s, int x, int y, const char* text, Colour shade, Colour outline,
                              Colour background) {
    const std::string measured = std::string(text ? text : "") + " ";
    const DrawSize e = text_extent(s, measured.c_str());
    const int b = blank_width(s);
    boxed_line(s, x, y, e.width / b, b, e.height, x + b, text, shade, outline, background);
}

void draw_boxed_label_right(DrawSurface* s, int x, int y, const char* text, Colour shade, Colour outline) {
    const DrawSize e = text_extent(s, text);
    const int b = blank_width(s), k = e.width / b;
    boxed_line(s, x - k * b, y, k, b, e.height, x - k * b, text, shade, outline,
               system_colour(SystemColour::button_face));
}

void draw_boxed_two_lines_right(DrawSurface* s, int x, int y, const char* line1, const char* line2, Colour shade,
                                Colour outline) {
    const DrawSize e1 = text_extent(s, line1), e2 = text_extent(s, line2), blank = text_extent(s, " ");
    const int b = blank.width > 0 ? blank.width : 1;
    const int k = ((e1.width > e2.width ? e1.width : e2.width) + 2 * b) / b;
    const int left = x - k * b;
    fill_rect(s, {left, y, left + k * b, y + blank.height + blank.height}, system_colour(SystemColour::button_face));
    set_background(s, BackgroundMode::transparent, 0xFFFFFF);
    draw_text(s, left + b, y + 1, TextAlign::left_top, line1);
    draw_text(s, left + b, y + blank.height - 1, TextAlign::left_top, line2);
    draw_shadowed_frame(s, left, y, k * b, e1.height + e2.height, true, shade, outline);
}

void draw_value_tip_label(DrawSurface* s, int x, int y, const char* first, const char* second, Colour shade,
                          Colour outline) {
    char line1[160], line2[160];
    pad_tip_lines(first, second, line1, sizeof line1, line2, sizeof line2);
    draw_boxed_two_lines_right(s, x, y, line1, line2, shade, outline);
}
