// What loading, saving and the settings files ask of toolbar, graphs, event list and printer: plain bodies
// that the parts owning them replace, and the default printer's resolution from the print service.
#include "planner/shell/shell_hooks.h"

#include "planner/shell/scenario_tables.h"
#include "platform/printing.h"

void show_toolbar() {}
void draw_copying_notice(WindowHandle) {}

void clear_event_list_click_state() {}
void rebuild_banding_brush() {}
uint32_t system_scroll_bar_colour() { return 0x00C8C8C8u; }

int default_printer_pixels_per_inch(int* x, int* y) {
    PrinterInfo printer = default_printer_info();
    if (x) *x = printer.pixels_per_inch_x;
    if (y) *y = printer.pixels_per_inch_y;
    return printer.present;
}

void print_module_viewer_values(int32_t* value_88, int32_t* value_92, int32_t* graph_option) {
    if (value_88) *value_88 = 0;
    if (value_92) *value_92 = 0;
    if (graph_option) *graph_option = g_preferences.print_graphs;
}
