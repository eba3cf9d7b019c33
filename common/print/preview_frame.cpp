// The frame of a print preview's page area.
#include "common/print/preview_frame.h"

DrawRect preview_page_area(int w, int h) { return DrawRect{39, 20, 39 + (w - 78), 20 + (h - 80)}; }

void draw_preview_frame(DrawSurface* window, int w, int h) {
    fill_rect(window, DrawRect{0, 0, w, h}, rgb(240, 240, 240));
    save_draw_state(window);
    set_pen(window, PenStyle::solid, 1, rgb(160, 160, 160));
    set_null_brush(window);
    draw_rectangle(window, DrawRect{32, 13, w - 26, h - 48});
    restore_draw_state(window);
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
