// The planner's print preview: its kept box and page and the printer-resolution window's proportions.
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
