// Report print jobs: the chosen pages in print order through the page renderer, the printer page capacity,
// and the hand-off to the outside report viewer.
#include "planner/reports/print_jobs.h"

#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_document.h"
#include "planner/reports/print_state.h"
#include "planner/reports/report_export.h"
#include "planner/model/report_ids.h"
#include "planner/reports/report_page.h"
#include "planner/model/child_programs.h"
#include "planner/model/data_files.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/settings_files.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/working_options.h"
#include "platform/dialog_controls.h"
#include "platform/printing.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int print_page_order(int from, int to, int last, int copies, int collate, int* out, int capacity) {
    from = std::max(from, 0);
    to = std::min(to, last);
    copies = std::max(copies, 1);
    int n = 0;
    auto put = [&](int page) {
        if (n < capacity) out[n] = page;
        ++n;
    };
    if (collate) {
        for (int copy = 0; copy < copies; ++copy)
            for (int p = from; p <= to; ++p) put(p);
    } else {
        for (int p = from; p <= to; ++p)
            for (int copy = 0; copy < copies; ++copy) put(p);
    }
    return std::min(n, capacity);
}

PageCapacity printer_page_capacity(int font_height, int external_leading, int page_height, int top, int bottom,
                                   int landscape) {
    PageCapacity c{};
    c.line_height = font_height + external_leading;
    if (c.line_height <= 0) c.line_height = 50;
    double l = c.line_height;
    double usable = static_cast<double>(page_height) - top - bottom;
    c.lines_graphs = static_cast<int>((usable - l * (landscape ? 29 : 26)) / l);
    c.lines = static_cast<int>((usable - l * (landscape ? 14 : 12)) / l);
    // A small or landscape page leaves no room by the rule; a page still takes one line.
    c.lines_graphs = std::max(c.lines_graphs, 1);
    c.lines = std::max(c.lines, 1);
    return c;
}

std::int32_t g_printer_capacity_measured = 0;

void assume_letter_page_capacity() {
    constexpr int DOTS_PER_INCH = 300;
    constexpr int LINE_HEIGHT = 50;
    const int landscape = g_page_orientation == 2;
    const int height = landscape ? 2550 : 3300;
    // The margins are kept in thousandths of an inch.
    const int top = static_cast<int>(static_cast<long long>(g_page_margins[1]) * DOTS_PER_INCH / 1000);
    const int bottom = static_cast<int>(static_cast<long long>(g_page_margins[3]) * DOTS_PER_INCH / 1000);
    PageCapacity c = printer_page_capacity(LINE_HEIGHT, 0, height, top, bottom, landscape);
    g_lines_per_page = c.lines;
    g_lines_per_page_graphs = c.lines_graphs;
}

int compute_printer_lines_per_page(DrawSurface* surface) {
    if (!surface) return g_lines_per_page;
    g_printer_capacity_measured = 1;
    TextMetrics metrics = text_metrics(surface);
    DeviceInfo device = device_info(surface);
    int landscape = g_page_orientation == 2;
    PageCapacity c = printer_page_capacity(metrics.height, metrics.external_leading,
                                           landscape ? device.width : device.height, g_page_margins_device[1],
                                           g_page_margins_device[3], landscape);
    g_printer_line_height = c.line_height;
    g_printer_logpixelsx = device.pixels_per_inch_x;
    g_lines_per_page = c.lines;
    g_lines_per_page_graphs = c.lines_graphs;
    return g_lines_per_page;
}

void report_page_file_name(std::int32_t report, int page, char* out, std::size_t size) {
    bool account_pages = report == REPORT_ACCOUNT_GAINS_TAXES || report == REPORT_ACCOUNT_LIST ||
                         report == REPORT_ACCOUNT_IN_OUT;
    std::snprintf(out, size, account_pages ? "apage%d" : "rpage%d", page);
}

namespace {

void cannot_print_title_page(WindowHandle owner) {
    show_message_box(owner, "Cannot Print Title Page", "Print Schedule", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
}

}  // namespace

int page_file_ready(int page, const char* page_file) {
    if (page == 0) return 1;
    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, page_file ? page_file : "");
    std::FILE* file = std::fopen(path, "rt");
    if (!file) return 0;
    std::fclose(file);
    return 1;
}

int print_report_page(DrawSurface* surface, WindowHandle owner, const char* page_file, int page, int,
                      std::int32_t code) {
    // The owner is usable again after every page, also when there was nothing to print on.
    if (!surface) {
        platform_enable_window(owner, 1);
        return 0;
    }
    int drawn = draw_report_page(surface, page_file, page, code) ? 1 : 0;
    if (!drawn) cannot_print_title_page(owner);
    platform_enable_window(owner, 1);
    return drawn;
}

int start_report_text_viewer() {
    char line[FOLDER_PATH_SIZE * 2 + 16];
    // The outside viewer's line is fixed: its name and the data folder as they are, started minimized.
    int n = std::snprintf(line, sizeof line, "kqshow %s", g_data_folder);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof line) return 0;
    return start_minimized_child_program(line);
}

namespace {

// Hands the report to the outside viewer; 1 when it was, 0 when pdata.dat could not be written (the preview
// has then been shown and the report goes on to the print dialog).
int hand_to_outside_viewer() {
    prepare_report_page_file();
    if (!write_pdata_dat()) {
        show_print_preview(main_window_handle());
        return 0;
    }
    copy_report_page("spage2", "reports\\current.txt", 0);
    start_report_text_viewer();
    return 1;
}

}  // namespace

int measure_default_printer() {
    Printer* printer = open_default_printer();
    if (!printer) {
        if (!g_printer_capacity_measured) assume_letter_page_capacity();
        return 0;
    }
    PrinterInfo info = printer_info(printer);
    convert_page_margins(info.pixels_per_inch_x, info.pixels_per_inch_y);
    compute_printer_lines_per_page(printer_surface(printer));
    close_printer(printer);
    return 1;
}

void report_print_failure(WindowHandle owner) {
    show_message_box(owner, "Cannot print page!", "Print Error", " ", BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    g_print_busy = 0;
}

PrintJob* start_chosen_print_job(WindowHandle owner, int page_count, PrintAbortCheck check, std::vector<int>& order) {
    Printer* printer = g_print_dialog.printer;
    PrinterInfo info = printer_info(printer);
    // The device margins of the job are those of the printer it prints on.
    convert_page_margins(info.pixels_per_inch_x, info.pixels_per_inch_y);
    g_print_collate = g_print_dialog.collate ? PRINT_COLLATE_FLAG : 0;
    set_print_document_name("Printing Schedule");
    PrintJob* job = start_print_document(printer, check, nullptr);
    if (!job) {
        report_print_failure(owner);
        return nullptr;
    }
    int last = std::max(page_count, 0);
    order.assign(static_cast<std::size_t>((last + 1) * std::max(g_print_dialog.copies, 1)), 0);
    int count = print_page_order(g_print_dialog.from_page, g_print_dialog.to_page, last, g_print_dialog.copies,
                                 g_print_dialog.collate, order.data(), static_cast<int>(order.size()));
    order.resize(static_cast<std::size_t>(count));
    return job;
}

namespace {

// The job of the chosen pages on the printer the print dialog chose.
int print_chosen_report_pages(WindowHandle owner, int page_count, std::int32_t code) {
    std::vector<int> order;
    PrintJob* job = start_chosen_print_job(owner, page_count, nullptr, order);
    if (!job) return 0;
    for (int page : order) {
        char page_file[32];
        report_page_file_name(g_current_report_id, page, page_file, sizeof page_file);
        // A page that cannot be drawn is found before its page is started: the pages printed so far make
        // the document, and no page is left open.
        if (!page_file_ready(page, page_file)) {
            cannot_print_title_page(owner);
            finish_print_job(job);
            report_print_failure(owner);
            return 0;
        }
        bool drawn = begin_print_page(job) && print_report_page(print_job_surface(job), owner, page_file, page,
                                                                 page_count, code);
        bool ended = drawn && end_print_page(job);
        if (drawn && print_job_cancelled(job)) {
            // The user's Cancel: no box, the document is discarded.
            finish_print_job(job);
            g_print_busy = 0;
            return 0;
        }
        if (!ended) {
            // A page that failed: no further page is started, and the pages printed so far make the document.
            report_print_failure(owner);
            finish_print_job(job);
            return 0;
        }
    }
    return finish_print_job(job) == PrintOutcome::printed ? 1 : 0;
}

}  // namespace

int print_report_pages(WindowHandle owner, int page_count, std::int32_t code) {
    if (g_scenario_options.external_report_viewer && hand_to_outside_viewer()) return 0;
    if (!run_print_dialog(owner, page_count)) return 0;
    int printed = print_chosen_report_pages(owner, page_count, code);
    // The job's printer is let go at once, so that the next job (also one that opens the default printer
    // itself) finds the printer free.
    close_print_dialog_printer();
    return printed;
}
