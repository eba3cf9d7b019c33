// What the plotters' painters do first.
#include "plotters/plotter_frame.h"

#include <cstdio>

PlotterFrame start_plotter_drawing(DrawSurface* s, DrawRect area, Colour background, int screen, Colour shadow,
                                   Colour outline, std::uint8_t pitch_and_family, std::uint8_t char_set) {
    set_background(s, BackgroundMode::transparent, background);
    if (screen) {
        area.top += 4;
        const DrawRect frame{area.left + 2, area.top + 3, area.right - 7, area.bottom - 6};
        fill_rect(s, DrawRect{frame.left + 3, frame.top + 3, frame.right + 3, frame.bottom + 3}, shadow);
        fill_rect(s, frame, rgb(255, 255, 255));
        frame_rect(s, frame, outline);
        area = DrawRect{frame.left + 4, frame.top + 4, frame.right - 4, frame.bottom - 4};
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
    return PlotterFrame{area, metrics.height + metrics.external_leading,
                        metrics.average_width > 0 ? metrics.average_width : 8};
}
