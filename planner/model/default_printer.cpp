// The default printer's resolution, which a loaded scenario's page margins are converted with.
#include "planner/model/shell_hooks.h"

#include "platform/printing.h"

int default_printer_pixels_per_inch(int* x, int* y) {
    PrinterInfo printer = default_printer_info();
    if (x) *x = printer.pixels_per_inch_x;
    if (y) *y = printer.pixels_per_inch_y;
    return printer.present;
}
