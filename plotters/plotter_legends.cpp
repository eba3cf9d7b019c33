// The graph viewer's legends.
#include "plotters/plotter_legends.h"

#include "common/drawing/boxed_labels.h"
#include "common/drawing/gradient_fill.h"

#include <string>

namespace {

constexpr Colour BLACK = rgb(0, 0, 0);
constexpr Colour WHITE = rgb(255, 255, 255);
constexpr Colour FRAME_GREY = rgb(125, 125, 125);

int measure_label_list(DrawSurface* s, const char* const* labels, int count) {
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const int w = text_extent(s, labels[i] && labels[i][0] ? labels[i] : " ").width;
        if (w > widest) widest = w;
    }
    return widest;
}

// The lines of a legend whose left edge is x0; the frame is `extra` wider than 2 character widths + the widest.
void draw_legend_lines(DrawSurface* s, const PlotterGeometry& g, const PlotterLegendLook& look,
                       const char* const* labels, int count, int x0, int widest, int extra) {
    if (count <= 0) return;
    const int c = g.char_width, L = g.line, y0 = g.legend_top;
    const int blank = text_extent(s, " ").width > 0 ? text_extent(s, " ").width : 1;
    const std::string blanks(static_cast<std::size_t>(widest / blank + (look.pad_blanks > 0 ? look.pad_blanks : 2)),
                             ' ');
    const Colour background = look.screen ? system_colour(SystemColour::button_face) : WHITE;
    for (int i = 0; i < count; ++i) {
        const int y = y0 + (i + 1) * L;
        set_background(s, BackgroundMode::opaque, background);
        draw_text(s, x0 - 4, y, TextAlign::left_top, blanks.c_str());
        draw_text(s, x0 - 1, y, TextAlign::left_top, blanks.c_str());
        set_background(s, BackgroundMode::transparent, background);
        draw_plotter_colour_box(s, DrawRect{x0, y + 1, x0 + c + c / 2, y + L - 1}, look.colours[i],
                                look.gradient_fill);
        draw_text(s, x0 + 2 * c, y, TextAlign::left_top, labels[i]);
    }
    draw_plotter_shadowed_frame(s, x0 - 4, y0 + L - 2, 2 * c + widest + 6 + extra, count * L + 3, true);
}

}  // namespace

void draw_plotter_colour_box(DrawSurface* s, DrawRect box, Colour colour, int gradient_fill) {
    if (gradient_fill) {
        fill_rect_gradient(s, box, WHITE, colour, false);
        return;
    }
    set_pen(s, PenStyle::solid, 1, BLACK);
    set_solid_brush(s, colour);
    draw_rectangle(s, box);
}

void draw_plotter_shadowed_frame(DrawSurface* s, int x, int y, int width, int height, bool shadow) {
    draw_shadowed_frame(s, x, y, width, height, shadow, FRAME_GREY, BLACK);
}

void draw_plotter_series_legend(DrawSurface* s, const PlotterGeometry& g, const PlotterLegendLook& look,
                                const char* const* labels, int count) {
    const int widest = measure_label_list(s, labels, count);
    draw_legend_lines(s, g, look, labels, count, g.graph.right - widest - 2 * g.char_width - 14, widest, 0);
}

void draw_plotter_group_legend(DrawSurface* s, const PlotterGeometry& g, const PlotterLegendLook& look,
                               const char* const* labels, int count) {
    const int widest = measure_label_list(s, labels, count);
    const int c = g.char_width;
    draw_legend_lines(s, g, look, labels, count, g.graph.right - widest - c - c / 2 - 24, widest, c);
}
