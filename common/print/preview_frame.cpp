// The frame of a print preview's page area.
#include "common/print/preview_frame.h"

DrawRect preview_page_area(int w, int h) { return DrawRect{39, 20, 39 + (w - 78), 20 + (h - 80)}; }

// A sunken edge two units deep inside r: shadow above and left, light below and right, the inner pair darker.
void draw_sunken_edge(DrawSurface* window, DrawRect r) {
    const Colour shadow = rgb(160, 160, 160), highlight = rgb(255, 255, 255);
    const Colour dark = rgb(105, 105, 105), light = rgb(227, 227, 227);
    for (int inner = 0; inner < 2; ++inner) {
        const int l = r.left + inner, t = r.top + inner, rt = r.right - inner, b = r.bottom - inner;
        fill_rect(window, DrawRect{l, t, rt - 1, t + 1}, inner ? dark : shadow);
        fill_rect(window, DrawRect{l, t, l + 1, b - 1}, inner ? dark : shadow);
        fill_rect(window, DrawRect{l, b - 1, rt, b}, inner ? light : highlight);
        fill_rect(window, DrawRect{rt - 1, t, rt, b}, inner ? light : highlight);
    }
}

void draw_preview_frame(DrawSurface* window, int w, int h) {
    fill_rect(window, DrawRect{0, 0, w, h}, rgb(240, 240, 240));
    draw_sunken_edge(window, DrawRect{32, 13, w - 26, h - 48});
    fill_rect(window, DrawRect{w - 38, 27, w - 29, h - 54}, rgb(128, 128, 128));
    fill_rect(window, DrawRect{46, h - 60, w - 29, h - 52}, rgb(128, 128, 128));
}

void outline_preview_page(DrawSurface* window, int w, int h) {
    save_draw_state(window);
    set_pen(window, PenStyle::solid, 1, rgb(0, 0, 0));
    set_null_brush(window);
    draw_rectangle(window, DrawRect{38, 19, w - 39 + 1, h - 60 + 1});
    restore_draw_state(window);
}

void copy_preview_page(DrawSurface* window, int w, int h, DrawSurface* page, const PreviewView& view, int stretch) {
    const DrawRect area = preview_page_area(w, h);
    const int zoom = view.zoom < 1 ? 1 : view.zoom;
    if (stretch) {
        copy_surface(window, area, page,
                     DrawRect{view.x, view.y, view.x + view.page_width / zoom, view.y + view.page_height / zoom},
                     CopyMode::smooth);
    } else {
        copy_surface(window, area, page,
                     DrawRect{view.x, view.y, view.x + (area.right - area.left), view.y + (area.bottom - area.top)},
                     CopyMode::copy);
    }
}
