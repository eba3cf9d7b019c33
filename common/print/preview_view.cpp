// A print preview's page steps, zoom and scrolling.
#include "common/print/preview_view.h"

#include <algorithm>

namespace {

// A copy at the page's own size into a set page area: the view's size does not follow the zoom.
int shown_is_set(const PreviewView& v, int vertical) {
    return !v.fit && (vertical ? v.shown_height : v.shown_width) > 0;
}

// The extent of the part shown along one direction, in device units of the page bitmap.
int shown_extent(const PreviewView& v, int vertical) {
    const int extent = vertical ? v.page_height : v.page_width;
    if (shown_is_set(v, vertical)) return std::min(vertical ? v.shown_height : v.shown_width, extent);
    return extent / std::max(v.zoom, 1);
}

// How far the part shown can move: the part of the page outside it.
int hidden_extent(const PreviewView& v, int vertical) {
    const int extent = vertical ? v.page_height : v.page_width;
    return std::max(extent - shown_extent(v, vertical), 0);
}

void clamp_view(PreviewView& v) {
    int max_x = hidden_extent(v, 0);
    int max_y = hidden_extent(v, 1);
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

int offset_for(int hidden, int track) { return static_cast<int>(hidden * track * 0.01); }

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
    return offset_for(extent - extent / zoom, track);
}

void preview_scroll(PreviewView& v, int vertical, PreviewScroll action, int track) {
    if (v.screen && !v.fit) v.zoom = 2;
    int& offset = vertical ? v.y : v.x;
    int& bar = vertical ? v.bar_y : v.bar_x;
    const int line = vertical ? 80 : 50;
    const int line_bar = vertical ? 5 : 4;
    const int zoom = std::max(v.zoom, 1);
    const int shown = shown_extent(v, vertical);
    const int hidden = hidden_extent(v, vertical);
    // A page moves the bar by the share of the hidden part that one view is.
    const int set = shown_is_set(v, vertical);
    const int movable = set ? hidden > 0 : zoom > 1;
    const int page_bar = set ? (hidden > 0 ? 100 * shown / hidden : 0) : (zoom > 1 ? 100 / (zoom - 1) : 0);
    if (action == PreviewScroll::track || action == PreviewScroll::end_track) {
        bar = track;
        offset = offset_for(hidden, track);
    } else if (action == PreviewScroll::line_back || movable) {   // a line back moves even at zoom 1
        // The steps of the offset and the bar, in the order of the actions.
        const int steps[4][2] = {{-line, -line_bar}, {line, line_bar}, {-shown, -page_bar}, {shown, page_bar}};
        offset += steps[static_cast<int>(action)][0];
        bar += steps[static_cast<int>(action)][1];
    }
    clamp_view(v);
}

void preview_place_page(PreviewView& v, int page_w, int page_h, int area_w, int area_h) {
    v.page_width = std::max(page_w, 1);
    v.page_height = std::max(page_h, 1);
    v.shown_width = std::max(area_w, 1);
    v.shown_height = std::max(area_h, 1);
    clamp_view(v);
}

PreviewBars preview_bars(const PreviewView& v) {
    return PreviewBars{hidden_extent(v, 0) > 0 ? 1 : 0, hidden_extent(v, 1) > 0 ? 1 : 0};
}
