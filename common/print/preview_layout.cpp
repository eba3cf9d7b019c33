// Where a print preview window puts things.
#include "common/print/preview_layout.h"

#include <algorithm>

PreviewSize preview_window_size(int screen_w, int screen_h, int landscape) {
    return PreviewSize{landscape ? screen_w * 3 / 4 : screen_w / 2, screen_h * 3 / 4};
}

void preview_control_places(int w, int h, int high_dpi, int button_width, int box_width,
                            PreviewControlPlace out[PREVIEW_CONTROL_COUNT]) {
    int c = w / 2;
    int b = h;
    // Four columns of buttons, 4 apart, around the middle: c - 86, c - 42, c + 2 and c + 46 for 40 wide ones.
    const int bw = button_width > 40 ? button_width : 40;
    const int x0 = c - 2 * bw - 6, x1 = c - bw - 2, x2 = c + 2, x3 = c + bw + 6;
    const int least_box = high_dpi ? 84 : 72;
    const int fw = box_width > least_box ? box_width : least_box;
    const int box_x = fw > least_box || bw > 40 ? c - fw / 2 : high_dpi ? c - 40 : c - 34;
    const PreviewControlPlace places[PREVIEW_CONTROL_COUNT] = {
        {1, x0, b - 44, bw, 20},   {112, x1, b - 44, bw, 20},
        {113, x2, b - 44, bw, 20}, {105, x3, b - 44, bw, 20},
        {107, x3, b - 24, bw, 20}, {106, x0, b - 24, bw, 20},
        {104, box_x, b - 23, fw, 16},
        {103, x0 - 4, b - 47, 4 * bw + 20, 45},
    };
    std::copy(places, places + PREVIEW_CONTROL_COUNT, out);
}

int preview_point_on_page(int w, int h, int x, int y) { return x >= 46 && y >= 27 && x < w - 38 && y < h - 60; }
