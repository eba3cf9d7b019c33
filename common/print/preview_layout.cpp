// Where a print preview window puts things.
#include "common/print/preview_layout.h"

#include <algorithm>

PreviewSize preview_window_size(int screen_w, int screen_h, int landscape) {
    return PreviewSize{landscape ? screen_w * 3 / 4 : screen_w / 2, screen_h * 3 / 4};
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

int preview_point_on_page(int w, int h, int x, int y) { return x >= 46 && y >= 27 && x < w - 38 && y < h - 60; }
