// Printing the graph viewer's current graph.
#include "plotters/graph_print.h"

#include "common/print/preview_frame.h"

#include <cstring>

DrawRect printed_graph_area(int width, int height, const int32_t (&margins)[4]) {
    DrawRect area{margins[0], margins[1], width - margins[2], height - margins[3]};
    if (area.right <= area.left || area.bottom <= area.top) area = DrawRect{0, 0, width, height};
    const int w = area.right - area.left, h = area.bottom - area.top;
    if (h > w && h > 0) area.bottom = area.top + static_cast<int>(static_cast<long long>(w) * w / h);
    return area;
}

namespace graph_viewer {
int32_t g_printer_margins[4] = {0, 0, 4, 0};
int32_t g_preview_drawing = 0;
}  // namespace graph_viewer

using namespace graph_viewer;

namespace {

// Margins in thousandths of an inch as device units at the given resolution.
void device_margins(const int (&margins)[4], int per_inch_x, int per_inch_y, int32_t (&device)[4]) {
    for (int i = 0; i < 4; ++i) {
        const int per_inch = i % 2 == 0 ? per_inch_x : per_inch_y;
        device[i] = static_cast<int32_t>(static_cast<long long>(margins[i]) * per_inch / 1000);
    }
}

}  // namespace

// Before a page setup, the printer's page less 4 device units on the right.
constexpr int32_t NO_SETUP_MARGINS[4] = {0, 0, 4, 0};

int print_page_copies(Printer* printer, int copies, const int (&margins)[4], PrintedGraphPainter draw,
                      const void* context, int setup_done) {
    if (!printer) return 0;
    const PrinterInfo info = printer_info(printer);
    if (setup_done) device_margins(margins, info.pixels_per_inch_x, info.pixels_per_inch_y, g_printer_margins);
    else std::memcpy(g_printer_margins, NO_SETUP_MARGINS, sizeof g_printer_margins);
    const DrawRect area = printed_graph_area(info.page_width, info.page_height, g_printer_margins);
    int printed_whole = 0;
    for (int copy = 0; copy < copies; ++copy) {
        PrintJob* job = start_print_job(printer, "Printing Graph", nullptr, nullptr);
        if (!job) break;
        if (begin_print_page(job)) {
            g_drawing_dc = print_job_surface(job);
            draw(g_drawing_dc, area, context);
            g_drawing_dc = nullptr;
            end_print_page(job);
        }
        if (finish_print_job(job) == PrintOutcome::printed) ++printed_whole;
    }
    return printed_whole;
}

namespace {

struct PrintedView {
    const GraphData* data;
    GraphTabView view;
    GraphLook look;
    int pie_row;
};

void draw_printed_view(DrawSurface* surface, DrawRect area, const void* context) {
    const PrintedView& p = *static_cast<const PrintedView*>(context);
    GraphLook look = p.look;
    look.preview = g_preview_drawing;
    if (p.pie_row >= 0) draw_year_pie(surface, area, *p.data, p.view, p.pie_row, look);
    else draw_graph(surface, area, *p.data, p.view, look);
}

}  // namespace

int print_graph_copies(Printer* printer, int copies, const int (&margins)[4], const GraphData& data,
                       const GraphTabView& view, const GraphLook& look, int pie_row, int setup_done) {
    PrintedView printed{&data, view, look, pie_row};
    printed.look.screen = 0;
    return print_page_copies(printer, copies, margins, draw_printed_view, &printed, setup_done);
}

DrawRect preview_graph_area(int width, int height, const int32_t (&margins)[4]) {
    DrawRect area{margins[0], margins[1], width - margins[2] - 78, height - margins[3]};
    if (area.right <= area.left || area.bottom <= area.top) area = DrawRect{0, 0, width, height};
    return area;
}

void place_graph_preview_page(PreviewView& view, DrawSurface* window, int w, int h) {
    const DeviceInfo screen = device_info(window);
    const DrawRect shown = preview_page_area(w, h);
    preview_place_page(view, screen.width - 78, 11 * (screen.pixels_per_inch_y > 0 ? screen.pixels_per_inch_y : 96),
                       shown.right - shown.left, shown.bottom - shown.top);
}

void prepare_plotter_preview_drawing(DrawSurface* page, const int (&margins)[4], PrintedGraphPainter draw,
                                     const void* context) {
    const DeviceInfo bitmap = device_info(page);
    device_margins(margins, bitmap.pixels_per_inch_x, bitmap.pixels_per_inch_y, g_printer_margins);
    g_drawing_dc = page;
    g_preview_drawing = 1;
    draw(page, preview_graph_area(bitmap.width, bitmap.height, g_printer_margins), context);
    g_preview_drawing = 0;
    g_drawing_dc = nullptr;
}

void paint_graph_preview(DrawSurface* window, int w, int h, PreviewView& view, const int (&margins)[4],
                         PrintedGraphPainter draw, const void* context) {
    draw_preview_frame(window, w, h);
    place_graph_preview_page(view, window, w, h);
    const int page_w = view.page_width;
    const int page_h = view.page_height;
    if (DrawSurface* page = make_memory_surface(window, page_w, page_h)) {
        fill_rect(page, DrawRect{0, 0, page_w, page_h}, rgb(255, 255, 255));
        prepare_plotter_preview_drawing(page, margins, draw, context);
        copy_preview_page(window, w, h, page, view, view.fit);
        free_draw_surface(page);
    }
    outline_preview_page(window, w, h);
}

void paint_graph_view_preview(DrawSurface* window, int w, int h, PreviewView& view, const int (&margins)[4],
                              const GraphData& data, const GraphTabView& tab, const GraphLook& look, int pie_row) {
    PrintedView printed{&data, tab, look, pie_row};
    printed.look.screen = 0;
    paint_graph_preview(window, w, h, view, margins, draw_printed_view, &printed);
}
