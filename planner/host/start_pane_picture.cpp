// The start pane's picture: a framed panel with the notice lines and the stretched splash bitmap.
#include "planner/host/start_pane_picture.h"

void draw_panel_frame(DrawSurface* s, int left, int top, int right, int bottom, int depth) {
    const Colour shadow = rgb(150, 150, 170);
    fill_rect(s, DrawRect{left + depth, bottom, right + depth, bottom + depth}, shadow);
    fill_rect(s, DrawRect{right, top + depth, right + depth, bottom + depth}, shadow);
    save_draw_state(s);
    set_pen(s, PenStyle::solid, 1, rgb(255, 255, 255));
    move_to(s, left, bottom - 1);
    line_to(s, left, top);
    line_to(s, right - 1, top);
    set_pen(s, PenStyle::solid, 1, rgb(90, 90, 120));
    line_to(s, right - 1, bottom - 1);
    line_to(s, left, bottom - 1);
    restore_draw_state(s);
}

void paint_start_pane_picture(DrawSurface* s, DrawRect client, DrawSurface* splash) {
    TextMetrics metrics = text_metrics(s);
    int line = metrics.height + metrics.external_leading;
    set_background(s, BackgroundMode::transparent, rgb(255, 255, 255));
    set_text_colour(s, rgb(158, 158, 255));
    static const char* const notice[2] = {"Nestward - retirement and financial planning",
                                          "Tolvern Software - projections are estimates, not advice"};
    for (int i = 0; i < 2; ++i) {
        DrawSize size = text_extent(s, notice[i]);
        draw_text(s, (client.right - size.width) / 2, client.bottom - (3 - i) * line, TextAlign::left_top, notice[i]);
    }
    draw_panel_frame(s, client.left + 2, client.top + 3, client.right - 9, client.bottom - 9, 4);
    if (splash) {
        int side = client.right < client.bottom ? client.right : client.bottom;
        int x = (client.right - side) / 2;
        int y = (client.bottom - side) / 2 + 25;
        copy_surface(s, DrawRect{x, y, x + side, y + side - 50}, splash, DrawRect{0, 0, 350, 350}, CopyMode::smooth);
    }
}

void fill_splash_gradient(DrawSurface* s, DrawRect client) {
    for (int i = 0; i < 256; ++i)
        fill_rect(s, DrawRect{i * client.right / 256, 0, (i + 1) * client.right / 256, client.bottom}, rgb(0, 0, 255 - i));
}
