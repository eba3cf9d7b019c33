// The graph module's printed pages: the four Summary panels, the current graph as a page, the current graph's
// job. The graph module draws; this file gives it the surface, the font, the margins and the page brackets.
#include "planner/reports/graph_page_services.h"

#include "planner/model/run_state.h"
#include "planner/graphs/event_markers.h"
#include "planner/graphs/graph_panels.h"
#include "planner/graphs/graph_readout.h"
#include "planner/graphs/plot_layout.h"
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_document.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_state.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/working_options.h"
#include "platform/printing.h"

#include <cstring>

namespace {

// The graph print font: Arial of the device's default height, normal weight, fixed pitch.
FontSpec graph_print_font() {
    FontSpec font{};
    font.weight = 400;
    font.pitch_and_family = 1;
    std::strcpy(font.face, "Arial");
    return font;
}

bool screen_preview() { return g_preview_open && !g_rpreview; }

// The device margins in units of `surface` while one preview page is drawn, put back afterwards.
struct PageMargins {
    int saved[4];
    explicit PageMargins(DrawSurface* surface) {
        for (int i = 0; i < 4; ++i) saved[i] = g_page_margins_device[i];
        DeviceInfo d = device_info(surface);
        convert_page_margins(d.pixels_per_inch_x, d.pixels_per_inch_y);
    }
    ~PageMargins() {
        for (int i = 0; i < 4; ++i) g_page_margins_device[i] = saved[i];
    }
};

DrawRect whole_page(DrawSurface* surface) {
    DeviceInfo d = device_info(surface);
    return DrawRect{0, 0, d.width, d.height};
}

void draw_four_panels(DrawSurface* s) {
    set_font(s, graph_print_font());
    for (int panel = 1; panel <= 4; ++panel) {
        g_print_panel = panel;
        draw_summary_panels(s, whole_page(s), g_pane_graph_kind, g_graph_first_column, g_graph_end_column,
                            g_year_row);
    }
    g_print_panel = 0;
}

// One document of one page per copy on the print dialog's printer, drawn by `draw`; 0 when one failed.
int print_graph_copies(const char* name, void (*draw)(DrawSurface* s)) {
    Printer* printer = g_print_dialog.printer;
    if (!printer) return 0;
    PrinterInfo info = printer_info(printer);
    convert_page_margins(info.pixels_per_inch_x, info.pixels_per_inch_y);
    int copies = g_print_dialog.copies < 1 ? 1 : g_print_dialog.copies;
    set_print_document_name(name);
    for (int copy = 0; copy < copies; ++copy) {
        PrintJob* job = start_print_document(printer, nullptr, nullptr);
        if (!job) return 0;
        bool drawn = begin_print_page(job) != 0;
        if (drawn) draw(print_job_surface(job));
        bool ended = drawn && end_print_page(job);
        if (!ended) cancel_print_job(job);
        if (finish_print_job(job) != PrintOutcome::printed || !ended) return 0;
    }
    return 1;
}

void draw_current_graph_on_printer(DrawSurface* s) {
    draw_summary_panels(s, whole_page(s), g_pane_graph_kind, g_graph_first_column, g_graph_end_column, g_year_row);
}

}  // namespace

int print_four_graph_page(DrawSurface* page) {
    g_graph_on_printer = 1;
    g_print_busy = 0;
    int result = 1;
    if (page) {
        PageMargins margins(page);
        draw_four_panels(page);
    } else {
        result = print_graph_copies("Summary Graph", draw_four_panels);
    }
    g_graph_on_printer = 0;
    return result;
}

void print_current_graph(DrawSurface* page) {
    if (!page) return;
    PageMargins margins(page);
    if (!screen_preview()) {
        set_font(page, graph_print_font());
        g_graph_on_printer = 1;
    }
    g_graph_page_mode = 1;
    draw_summary_panels(page, whole_page(page), g_pane_graph_kind, g_graph_first_column, g_graph_end_column,
                        g_year_row);
    g_graph_page_mode = 0;
    g_graph_on_printer = 0;
}

int print_single_graph() {
    g_graph_on_printer = 1;
    g_current_graph_printing = 1;
    g_print_busy = 0;
    int result = print_graph_copies(g_pane_graph_title[0] ? g_pane_graph_title : "Graph", draw_current_graph_on_printer);
    g_current_graph_printing = 0;
    g_graph_on_printer = 0;
    g_results_built = 0;
    std::memset(g_event_labelled, 0, sizeof g_event_labelled);
    g_marker_labels_started = 0;
    clear_value_tips();
    return result;
}
