// The print preview's page steps, zoom, scrolling and window proportions.
#include "planner/reports/print_preview.h"

#include <algorithm>
#include <cstdlib>

int g_preview_fit = 1;
int g_preview_page = 0;

namespace {

void clamp_view(PreviewView& v) {
    int zoom = std::max(v.zoom, 1);
    int max_x = std::max(v.page_width - v.page_width / zoom, 0);
    int max_y = std::max(v.page_height - v.page_height / zoom, 0);
    v.x = std::clamp(v.x, 0, max_x);
    v.y = std::clamp(v.y, 0, max_y);
    v.bar_x = std::clamp(v.bar_x, 0, 100);
    v.bar_y = std::clamp(v.bar_y, 0, 100);
    // At either end of the page the bar stands at that end too.
    if (v.x == 0) v.bar_x = 0;
    else if (v.x == max_x) v.bar_x = 100;
    if (v.y == 0) v.bar_y = 0;
    else if (v.y == max_y) v.bar_y = 100;
}

void to_top_left(PreviewView& v) {
    v.x = v.y = 0;
    v.bar_x = v.bar_y = 0;
}

}  // namespace

PreviewView open_preview_view(int last_page, int start_at_one, int fit, int screen) {
    PreviewView v{};
    v.last_page = std::max(last_page, 0);
    v.start_at_one = start_at_one ? 1 : 0;
    v.page = std::min(v.start_at_one, v.last_page);
    v.fit = fit ? 1 : 0;
    v.screen = screen ? 1 : 0;
    v.zoom = v.screen && !v.fit ? 2 : 1;
    return v;
}

void preview_step(PreviewView& v, int delta) {
    v.page = std::clamp(v.page + delta, std::min(v.start_at_one, v.last_page), v.last_page);
}

void preview_set_fit(PreviewView& v, int fit) {
    to_top_left(v);
    v.fit = fit ? 1 : 0;
    v.zoom = v.fit ? 1 : (v.screen ? 2 : v.zoom);
}

void preview_zoom_in(PreviewView& v) {
    if (v.screen && !v.fit) {
        v.zoom = 2;
        return;
    }
    v.zoom = std::min(v.zoom + 1, PREVIEW_MAX_ZOOM);
}

void preview_click_in(PreviewView& v, int track_x, int track_y) {
    preview_zoom_in(v);
    if (v.screen && !v.fit) return;
    v.x = preview_offset(v.page_width, v.zoom, track_x);
    v.y = preview_offset(v.page_height, v.zoom, track_y);
}

void preview_zoom_out(PreviewView& v) {
    if (v.screen && !v.fit) {
        v.zoom = 2;
        return;
    }
    v.zoom = v.zoom - 1;
    if (v.zoom <= 1) {
        v.zoom = 1;
        to_top_left(v);
        return;
    }
    clamp_view(v);
}

int preview_offset(int extent, int zoom, int track) {
    zoom = std::max(zoom, 1);
    return static_cast<int>((extent - extent / zoom) * track * 0.01);
}

void preview_scroll(PreviewView& v, int vertical, PreviewScroll action, int track) {
    if (v.screen && !v.fit) v.zoom = 2;
    int& offset = vertical ? v.y : v.x;
    int& bar = vertical ? v.bar_y : v.bar_x;
    int extent = vertical ? v.page_height : v.page_width;
    int line = vertical ? 80 : 50;
    int line_bar = vertical ? 5 : 4;
    int zoom = std::max(v.zoom, 1);
    switch (action) {
    case PreviewScroll::line_back:
        offset -= line;
        bar -= line_bar;
        break;
    case PreviewScroll::line_on:
        if (zoom > 1) {
            offset += line;
            bar += line_bar;
        }
        break;
    case PreviewScroll::page_back:
        if (zoom > 1) {
            offset -= extent / zoom;
            bar -= 100 / (zoom - 1);
        }
        break;
    case PreviewScroll::page_on:
        if (zoom > 1) {
            offset += extent / zoom;
            bar += 100 / (zoom - 1);
        }
        break;
    case PreviewScroll::track:
    case PreviewScroll::end_track:
        bar = track;
        offset = preview_offset(extent, zoom, track);
        break;
    }
    clamp_view(v);
}

PreviewSize printer_preview_size(int old_w, int old_h, int new_w, int new_h, int landscape) {
    int min_w = landscape ? 480 : 370;
    int min_h = landscape ? 370 : 480;
    double from_height = landscape ? 1.29 : 0.772;  // width for a given height
    double from_width = landscape ? 0.772 : 1.29;   // height for a given width
    bool width_changed = new_w != old_w;
    bool height_changed = new_h != old_h;
    bool height_decides = height_changed && (!width_changed || std::abs(new_h - old_h) > std::abs(new_w - old_w));
    PreviewSize s{new_w, new_h};
    if (height_decides) s.width = static_cast<int>(new_h * from_height);
    else if (width_changed) s.height = static_cast<int>(new_w * from_width);
    if (s.width < min_w) s = PreviewSize{min_w, min_h};
    return s;
}

void preview_control_places(int w, int h, int high_dpi, PreviewControlPlace out[PREVIEW_CONTROL_COUNT]) {
    int c = w / 2;
    int b = h;
    const PreviewControlPlace places[PREVIEW_CONTROL_COUNT] = {
        {1, c - 86, b - 44, 40, 20},   {112, c - 42, b - 44, 40, 20},
        {113, c + 2, b - 44, 40, 20},  {105, c + 46, b - 44, 40, 20},
        {107, c + 46, b - 24, 40, 20}, {106, c - 86, b - 24, 40, 20},
        {104, high_dpi ? c - 40 : c - 34, b - 23, high_dpi ? 84 : 72, 16},
        {103, c - 90, b - 47, 180, 45},
    };
    std::copy(places, places + PREVIEW_CONTROL_COUNT, out);
}
