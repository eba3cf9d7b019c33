// Rectangles of printed pages: the banding fill and the box outline.
#include "common/print/printed_rects.h"

namespace {
constexpr int WIDENING = 50;
}

void fill_rect_widened(DrawSurface* surface, DrawRect rect, Colour colour, int widen) {
    if (!surface) return;
    if (widen == 1) rect.right += WIDENING;
    fill_rect(surface, rect, colour);
}

void draw_rect_outline(DrawSurface* surface, int left, int top, int right, int bottom, int widen, int width,
                       Colour colour) {
    if (!surface) return;
    if (widen == 1) right += WIDENING;
    save_draw_state(surface);
    set_pen(surface, PenStyle::solid, width, colour);
    move_to(surface, left, top);
    line_to(surface, left, bottom);
    line_to(surface, right, bottom);
    line_to(surface, right, top);
    line_to(surface, left, top);
    restore_draw_state(surface);
}
