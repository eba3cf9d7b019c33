// The print preview's painters through the drawing interface.
#include "planner/reports/print_preview_paint.h"

#include "planner/reports/graph_page_services.h"
#include "planner/reports/print_dialog_steps.h"
#include "common/print/preview_frame.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_ids.h"
#include "planner/reports/report_page.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/reports/schedule_listing_page.h"
#include "planner/reports/summary_graph_print.h"
#include "planner/reports/page_header.h"
#include "planner/model/graph_tab_state.h"
#include "planner/model/command_line_switches.h"
#include "common/helpers/message_box.h"
#include "planner/model/shell_hooks.h"
#include "platform/printing.h"

#include <cstdio>

int draw_preview_page(DrawSurface* surface, int page, char* failed, std::size_t size) {
    if (failed && size) failed[0] = '\0';
    char file[32];
    if (g_print_current_graph) {
        if (g_panel_selector != 0) print_four_graph_page(surface);
        else print_current_graph(surface);
        return 1;
    }
    if (g_print_summary_graph) {
        // The summary document's first page; a page file that does not load leaves what was drawn.
        print_summary_graph(SummaryGraphTarget::surface, surface, g_summary_graph_part == 2 ? 3 : 1);
        return 1;
    }
    if (g_print_code == 0) {
        std::snprintf(file, sizeof file, "page%d", page);
        if (draw_schedule_page(surface, file, page, g_report_page_count)) return 1;
    } else {
        report_page_file_name(g_print_code, page, file, sizeof file);
        if (draw_report_page(surface, file, page, g_print_code)) return 1;
    }
    if (failed && size) std::snprintf(failed, size, "%s", file);
    return 0;
}

void paint_print_preview(DrawSurface* window, int w, int h, PreviewView& view) {
    draw_preview_frame(window, w, h);
    Printer* printer = nullptr;
    DrawSurface* like = window;
    int page_w = 0;
    int page_h = 0;
    if (g_rpreview) {
        printer = open_chosen_printer();
        if (!printer) {
            show_message_box(main_window_handle(), "Invalid Printer", "Print Error", " ",
                             BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
            outline_preview_page(window, w, h);
            return;
        }
        like = printer_surface(printer);
        DeviceInfo device = device_info(like);
        page_w = device.width;
        page_h = device.height;
    } else {
        DeviceInfo screen = device_info(window);
        page_w = screen.width - 78;
        page_h = 11 * screen.pixels_per_inch_y;
    }
    if (page_w < 1) page_w = 1;
    if (page_h < 1) page_h = 1;
    view.page_width = page_w;
    view.page_height = page_h;
    DrawSurface* page = make_memory_surface(like, page_w, page_h);
    if (page) {
        fill_rect(page, DrawRect{0, 0, page_w, page_h}, rgb(255, 255, 255));
        int was_open = g_preview_open;
        g_preview_open = 1;
        char failed[64];
        int drawn = draw_preview_page(page, view.page, failed, sizeof failed);
        g_preview_open = was_open;
        copy_preview_page(window, w, h, page, view, view.fit || printer);
        free_draw_surface(page);
        if (!drawn) {
            char text[96];
            std::snprintf(text, sizeof text, "Can't preview file - %s", failed);
            show_message_box(main_window_handle(), text, "Print Error", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
        }
    }
    if (printer) close_printer(printer);
    outline_preview_page(window, w, h);
}
