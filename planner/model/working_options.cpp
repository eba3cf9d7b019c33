// Working copies of the page, report and window options that the preferences record stores.
#include "planner/model/working_options.h"

int32_t g_page_margins[4] = {1000, 1000, 500, 1000};
int32_t g_page_margins_device[4] = {0, 0, 0, 0};
int32_t g_page_orientation = 1;
int32_t g_report_columns = 0;
int32_t g_report_boxing = 0;
int32_t g_report_banding = 0;
int32_t g_list_banding = 0;
int32_t g_skip_start_pane = 0;

int32_t g_window_left = 10;
int32_t g_window_top = 10;
int32_t g_window_width = 680;
int32_t g_window_height = 600;
int32_t g_toolbar_height = 29;

void convert_page_margins(int pixels_per_inch_x, int pixels_per_inch_y) {
    g_page_margins_device[0] = static_cast<int32_t>(static_cast<int64_t>(g_page_margins[0]) * pixels_per_inch_x / 1000);
    g_page_margins_device[1] = static_cast<int32_t>(static_cast<int64_t>(g_page_margins[1]) * pixels_per_inch_y / 1000);
    g_page_margins_device[2] = static_cast<int32_t>(static_cast<int64_t>(g_page_margins[2]) * pixels_per_inch_x / 1000);
    g_page_margins_device[3] = static_cast<int32_t>(static_cast<int64_t>(g_page_margins[3]) * pixels_per_inch_y / 1000);
}

void set_default_page_margins(int pixels_per_inch_x, int pixels_per_inch_y) {
    g_page_margins[0] = 1000;
    g_page_margins[1] = 1000;
    g_page_margins[2] = 500;
    g_page_margins[3] = 1000;
    g_page_orientation = 1;
    convert_page_margins(pixels_per_inch_x, pixels_per_inch_y);
}
