// The print preview's arithmetic: page steps, the zoom and the part of the page bitmap shown, the scroll
// bars, the printer-resolution window's proportions and the places of the controls.
#pragma once

constexpr int PREVIEW_MAX_ZOOM = 8;
constexpr int PREVIEW_HELP_TOPIC = 1602;

// What the preview shows: the page, "Fit to page", the zoom (the page shows 1/zoom of each extent), the top
// left corner of the part shown (device units of the page bitmap) and the two scroll bars (0..100).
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
};

extern int g_preview_fit;     // the "Fit to page" box, kept from one preview to the next
extern int g_preview_page;    // the page shown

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

// The printer-resolution preview's window after a size change from (old_w, old_h) to (new_w, new_h): it keeps
// the page's proportions, the larger change decides, and it is never narrower than 370 (480 in landscape).
struct PreviewSize {
    int width;
    int height;
};
PreviewSize printer_preview_size(int old_w, int old_h, int new_w, int new_h, int landscape);

// The place of each control for a client area of width w and height h: Close 1, "<<" 112, ">>" 113, "+" 105,
// "-" 107, Help 106, Fit to page 104, the frame 103.
struct PreviewControlPlace {
    int id;
    int x;
    int y;
    int width;
    int height;
};
constexpr int PREVIEW_CONTROL_COUNT = 8;
void preview_control_places(int w, int h, int high_dpi, PreviewControlPlace out[PREVIEW_CONTROL_COUNT]);
