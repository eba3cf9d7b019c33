// Working copies of the page, report and window options that the preferences record stores.
#pragma once
#include <cstdint>

extern int32_t g_page_margins[4];         // left, top, right, bottom in thousandths of an inch
extern int32_t g_page_margins_device[4];  // the same in device pixels of the default printer
extern int32_t g_page_orientation;        // 1 portrait, 2 landscape
extern int32_t g_report_columns;
extern int32_t g_report_boxing;
extern int32_t g_report_banding;
extern int32_t g_list_banding;
extern int32_t g_skip_start_pane;

// Main window placement as prefinf.dat gave it (defaults 10, 10, 680 x 600) and the toolbar height.
extern int32_t g_window_left;
extern int32_t g_window_top;
extern int32_t g_window_width;
extern int32_t g_window_height;
extern int32_t g_toolbar_height;

// The default margins (1000, 1000, 500, 1000 thousandths of an inch) in portrait, converted to device pixels
// with the given pixels per inch.
void set_default_page_margins(int pixels_per_inch_x, int pixels_per_inch_y);
// g_page_margins_device from g_page_margins: margin x pixels per inch / 1000 (x for left and right).
void convert_page_margins(int pixels_per_inch_x, int pixels_per_inch_y);
