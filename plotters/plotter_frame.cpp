// What the plotters' painters do first.
#include "plotters/plotter_frame.h"

#include "common/drawing/boxed_labels.h"

#include <cstdio>

namespace {
constexpr Colour FRAME_GREY = rgb(125, 125, 125);
}  // namespace

void draw_return_panel_frame(DrawSurface* s, int x, int y, int width, int height, Colour shadow) {
    const int r = x + width, b = y + height;
    set_pen(s, PenStyle::solid, 1, FRAME_GREY);
    set_solid_brush(s, shadow);
    draw_rectangle(s, {r, y + 4, r + 4, b + 4});
    draw_rectangle(s, {x + 4, b, r, b + 4});
    draw_shadowed_frame(s, x, y, width, height, false, FRAME_GREY, rgb(0, 0, 0));
}

PlotterFrame start_plotter_drawing(DrawSurface* s, DrawRect area, Colour background, int screen, Colour shadow,
                                   std::uint8_t pitch_and_family, std::uint8_t char_set) {
    set_background(s, BackgroundMode::transparent, background);
    if (screen) {
        area.top += 4;
        const int x = area.left + 2, y = area.top + 3, width = area.right - 9, height = area.bottom - 9;
        // The inside is cleared first, so that a repaint without erasing draws on white, not over its last picture.
        fill_rect(s, DrawRect{x, y, x + width, y + height}, rgb(255, 255, 255));
        draw_return_panel_frame(s, x, y, width, height, shadow);
    }
    FontSpec font{};
    font.height = (area.bottom - area.top) / 25;
    if (font.height < 8) font.height = 8;
    font.weight = 400;
    font.pitch_and_family = pitch_and_family;
    font.char_set = char_set;
    std::snprintf(font.face, sizeof font.face, "Courier");
    set_font(s, font);
    set_text_colour(s, rgb(0, 0, 0));
    const TextMetrics metrics = text_metrics(s);
    return PlotterFrame{area, metrics.height + metrics.external_leading, metrics.height,
                        metrics.average_width > 0 ? metrics.average_width : 8};
}
