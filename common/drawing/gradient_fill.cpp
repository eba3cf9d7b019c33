// Colour ramps over rectangles and polygons.
#include "common/drawing/gradient_fill.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

int mul_div(int a, int b, int c) {
    if (c == 0) return -1;
    std::int64_t p = static_cast<std::int64_t>(a) * b;
    std::int64_t q = c;
    bool negative = (p < 0) != (q < 0);
    std::int64_t n = std::llabs(p), d = std::llabs(q);
    std::int64_t r = (n + d / 2) / d;
    return static_cast<int>(negative ? -r : r);
}

Colour ramp_colour(Colour from, Colour to, int i, int n) {
    if (n <= 0) return from & 0xFFFFFF;
    Colour c = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        int a = static_cast<int>((from >> shift) & 0xFF);
        int b = static_cast<int>((to >> shift) & 0xFF);
        int v = (a + mul_div(b - a, i, n)) & 0xFF;
        c |= static_cast<Colour>(v) << shift;
    }
    return c;
}

void fill_rect_gradient(DrawSurface* s, DrawRect r, Colour from, Colour to, bool vertical) {
    DrawRect box{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                 std::max(r.top, r.bottom)};
    fill_rect(s, box, to & 0xFFFFFF);
    const int n = (vertical ? box.bottom - box.top : box.right - box.left) - 1;
    for (int i = 0; i <= n; ++i) {
        DrawRect strip = vertical ? DrawRect{box.left, box.top + i, box.right, box.top + i + 1}
                                  : DrawRect{box.left + i, box.top, box.left + i + 1, box.bottom};
        fill_rect(s, strip, ramp_colour(from, to, i, n));
    }
}

void fill_split_gradient(DrawSurface* s, DrawRect r, Colour from, Colour to, bool vertical) {
    DrawRect first = r, second = r;
    if (vertical) {
        int m = r.top + (r.bottom - r.top) / 2;
        first.bottom = m;
        second.top = m;
    } else {
        int m = r.left + (r.right - r.left) / 2;
        first.right = m;
        second.left = m;
    }
    fill_rect_gradient(s, first, from, to, vertical);
    fill_rect_gradient(s, second, to, to, vertical);
}

void fill_region_gradient(DrawSurface* s, const DrawPoint* points, int count, Colour from, Colour to,
                          RegionRamp ramp) {
    if (!points || count < 3) return;
    DrawRect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 1; i < count; ++i) {
        box.left = std::min(box.left, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.right = std::max(box.right, points[i].x);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    if (box.right <= box.left || box.bottom <= box.top) return;
    // The clip keeps every pixel outside the polygon as it was, as copying the ramp twice by exclusive-or
    // around a black fill of the region would.
    save_draw_state(s);
    clip_to_polygon(s, points, count);
    if (ramp == RegionRamp::split)
        fill_split_gradient(s, box, from, to, false);
    else
        fill_rect_gradient(s, box, from, to, false);
    restore_draw_state(s);
}
