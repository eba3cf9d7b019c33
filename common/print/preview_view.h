// What a print preview shows of its page and how the buttons, clicks and scroll bars move it: the page step,
// "Fit to page", the zoom, the part of the page bitmap shown and the two scroll bars (0..100).
#pragma once

constexpr int PREVIEW_MAX_ZOOM = 8;

// x, y: the top left corner of the part shown, in device units of the page bitmap. Fit to page shows 1/zoom of
// each extent stretched into the window. Without it the page is copied at its own size: the part shown is
// shown_width x shown_height (the window's page area) when those are set, else extent / zoom as well.
struct PreviewView {
    int page;
    int last_page;
    int start_at_one;
    int fit;
    int screen;  // 1: the screen preview, 0: the printer-resolution preview
    int zoom;
    int x;
    int y;
    int bar_x;
    int bar_y;
    int page_width;
    int page_height;
    int shown_width;   // 0: the zoom decides
    int shown_height;
};

// A view at opening: the first page, offsets 0, zoom 1 (2 in the screen preview without Fit to page).
PreviewView open_preview_view(int last_page, int start_at_one, int fit, int screen);

// "<<" and ">>": never below page 1 (start at one) or 0, never above the last page.
void preview_step(PreviewView& v, int delta);
// The "Fit to page" box: both bars and offsets back to 0; zoom 1 ticked, 2 (screen) cleared.
void preview_set_fit(PreviewView& v, int fit);
// "+", a left click inside the page with Fit to page: zoom + 1 up to 8; a click places the view from the
// bars' track positions.
void preview_zoom_in(PreviewView& v);
void preview_click_in(PreviewView& v, int track_x, int track_y);
// "-" and a right click: zoom - 1; at 1 the view and both bars go back to the top left.
void preview_zoom_out(PreviewView& v);

// The offset of the part shown for a track position 0..100: (extent - extent / zoom) x track / 100.
int preview_offset(int extent, int zoom, int track);

enum class PreviewScroll { line_back, line_on, page_back, page_on, track, end_track };
// A scroll bar's action (vertical moves y with the page height, horizontal x with the page width).
void preview_scroll(PreviewView& v, int vertical, PreviewScroll action, int track);

// A copy at the page's own size into a page area of area_w x area_h: the page bitmap's extent and the part a
// 1:1 copy shows (never more than the page), the view kept on the page.
void preview_place_page(PreviewView& v, int page_w, int page_h, int area_w, int area_h);
// Which scroll bars the view needs: those along which the part shown is smaller than the page.
struct PreviewBars {
    int horizontal;
    int vertical;
};
PreviewBars preview_bars(const PreviewView& v);
