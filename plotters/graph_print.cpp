// Printing the graph viewer's current graph.
#include "plotters/graph_print.h"

DrawRect printed_graph_area(int width, int height, const int (&margins)[4]) {
    DrawRect area{margins[0], margins[1], width - margins[2], height - margins[3]};
    if (area.right <= area.left || area.bottom <= area.top) area = DrawRect{0, 0, width, height};
    const int w = area.right - area.left, h = area.bottom - area.top;
    if (h > w && h > 0) area.bottom = area.top + static_cast<int>(static_cast<long long>(w) * w / h);
    return area;
}

int print_graph_copies(Printer* printer, int copies, const int (&margins)[4], const GraphData& data,
                       const GraphTabView& view, const GraphLook& look) {
    if (!printer) return 0;
    const PrinterInfo info = printer_info(printer);
    int device[4];
    for (int i = 0; i < 4; ++i) {
        const int per_inch = i % 2 == 0 ? info.pixels_per_inch_x : info.pixels_per_inch_y;
        device[i] = static_cast<int>(static_cast<long long>(margins[i]) * per_inch / 1000);
    }
    const DrawRect area = printed_graph_area(info.page_width, info.page_height, device);
    GraphLook printed = look;
    printed.screen = 0;
    int printed_whole = 0;
    for (int copy = 0; copy < copies; ++copy) {
        PrintJob* job = start_print_job(printer, "Printing Graph", nullptr, nullptr);
        if (!job) break;
        if (begin_print_page(job)) {
            draw_graph(print_job_surface(job), area, data, view, printed);
            end_print_page(job);
        }
        if (finish_print_job(job) == PrintOutcome::printed) ++printed_whole;
    }
    return printed_whole;
}
