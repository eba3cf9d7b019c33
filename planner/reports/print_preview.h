// The planner's print preview: the "Fit to page" box and page it keeps, the printer-resolution window's
// proportions and the places of the controls (the view's own arithmetic is in preview_view.h).
#pragma once
#include "planner/reports/preview_view.h"

constexpr int PREVIEW_HELP_TOPIC = 1602;

extern int g_preview_fit;     // the "Fit to page" box, kept from one preview to the next
extern int g_preview_page;    // the page shown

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
