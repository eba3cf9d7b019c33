// A pie slice drawn as fading rings.
#include "common/drawing/pie_slice.h"

#include "common/drawing/gradient_fill.h"

#include <cmath>

namespace {

constexpr Colour GAP_GREY = 0x777777;
constexpr Colour SHADOW_GREY = 0x555555;

double slice_angle(const float* cumulative, int index, float total) {
    return static_cast<long double>(cumulative[index]) / total * PIE_FULL_TURN;
}

DrawRect circle_box(int x, int y, int radius) { return {x - radius, y - radius, x + radius, y + radius}; }

void use_colour(DrawSurface* s, Colour c) {
    set_pen(s, PenStyle::solid, 1, c);
    set_solid_brush(s, c);
}

// The wedge of the circle from angle a0 to a1; false (nothing drawn) when its two ends fall on one pixel.
bool draw_sector(DrawSurface* s, int x, int y, int radius, double a0, double a1) {
    DrawPoint p0 = pie_point(x, y, a0, radius);
    DrawPoint p1 = pie_point(x, y, a1, radius);
    if (p0.x == p1.x && p0.y == p1.y) return false;
    draw_pie(s, circle_box(x, y, radius), p1, p0);
    return true;
}

bool sector_visible(int x, int y, int radius, double a0, double a1) {
    DrawPoint p0 = pie_point(x, y, a0, radius);
    DrawPoint p1 = pie_point(x, y, a1, radius);
    return p0.x != p1.x || p0.y != p1.y;
}

}  // namespace

DrawPoint pie_point(int cx, int cy, double angle, int radius) {
    return {cx + static_cast<int>(std::trunc(std::cos(angle) * radius)),
            cy + static_cast<int>(std::trunc(std::sin(angle) * radius))};
}

void draw_pie_slice(DrawSurface* s, const PieChart& pie, int cx, int cy, int radius, int slice, int total_index,
                    int nonempty_count, int only_slice, Colour target, Colour start) {
    if (!pie.cumulative || slice < 0 || total_index < 0) return;
    const float* c = pie.cumulative;
    const float total = c[total_index];
    if (c[slice] == c[slice + 1] || !(total > 10.0f) || !std::isfinite(total) || radius <= 10) return;

    const double a0 = slice_angle(c, slice, total);
    const double a1 = slice_angle(c, slice + 1, total);
    const int fade = static_cast<int>(std::trunc((radius - 10) * 2.5));
    const bool pulled = slice == pie.selected_slice && pie.selected_slice >= 0;
    double middle = 0.0;
    if (pulled)
        middle = static_cast<float>((static_cast<long double>(c[slice]) + (c[slice + 1] - c[slice]) * 0.5L) /
                                    total * PIE_FULL_TURN);
    const int off = pie.explode_offset;
    const int x = pulled ? cx + static_cast<int>(std::trunc(std::cos(middle) * off)) : cx;
    const int y = pulled ? cy + static_cast<int>(std::trunc(std::sin(middle) * off)) : cy;

    save_draw_state(s);
    for (int n = 0; n <= radius - 11; ++n) {
        const int rho = radius - n;
        if (pulled && n == 0) {
            // The gap the slice leaves where it stood.
            use_colour(s, GAP_GREY);
            draw_sector(s, cx, cy, rho, a0, a1);
        }
        const Colour colour = ramp_colour(start, target, n, fade);
        use_colour(s, colour);
        if (nonempty_count == 1 && slice == only_slice) {
            draw_ellipse(s, circle_box(x, y, rho));
            continue;
        }
        if (!sector_visible(x, y, rho, a0, a1)) continue;
        if (pulled && n == 0) {
            const int k = pie.on_printer ? 40 : 4;
            use_colour(s, SHADOW_GREY);
            draw_sector(s, cx + static_cast<int>(std::trunc(std::cos(middle) * off + k)),
                        cy + static_cast<int>(std::trunc(std::sin(middle) * off + k)), rho, a0, a1);
            use_colour(s, colour);
        }
        draw_sector(s, x, y, rho, a0, a1);
    }
    restore_draw_state(s);
}
