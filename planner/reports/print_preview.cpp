// The planner's print preview: its kept box and page, the window's proportions and the controls' places.
#include "planner/reports/print_preview.h"

#include <algorithm>
#include <cstdlib>

int g_preview_fit = 1;
int g_preview_page = 0;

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
