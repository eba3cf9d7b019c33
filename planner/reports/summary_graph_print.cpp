// The Summary Graph document, on the printer, on a preview's page, or only through its page writers.
#include "planner/reports/summary_graph_print.h"

#include "planner/reports/account_balance_pages.h"
#include "planner/reports/allocation_pages.h"
#include "planner/reports/page_header.h"
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_document.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/reports/summary_pages.h"
#include "planner/reports/table_graphs.h"
#include "planner/model/command_line_switches.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "planner/model/working_options.h"
#include "platform/printing.h"

#include <cstdlib>

namespace {

struct SummaryDocument {
    SummaryGraphTarget target;
    PrintJob* job;
    DrawSurface* page_surface;  // the surface target's page
    DrawSurface* s;             // the page being drawn; null while nothing is drawn
    FontSpec font;
    int w, h, c, l;
    int page;
    bool page_open;
};

bool screen_preview() { return g_preview_open && !g_rpreview; }

// Starts page `page`: the job's next page, or the surface's one page. Only the first page is drawn on a surface.
bool begin_document_page(SummaryDocument& d, int page) {
    d.page = page;
    d.s = nullptr;
    if (d.target == SummaryGraphTarget::none) return true;
    if (d.target == SummaryGraphTarget::surface) {
        if (page == 1) d.s = d.page_surface;
    } else {
        if (!begin_print_page(d.job)) return false;
        d.page_open = true;
        d.s = print_job_surface(d.job);
    }
    if (d.s) {
        set_font(d.s, d.font);
        d.l = std::abs(d.font.height);
    }
    return true;
}

bool end_document_page(SummaryDocument& d) {
    d.s = nullptr;
    if (d.target != SummaryGraphTarget::printer || !d.page_open) return true;
    d.page_open = false;
    return end_print_page(d.job) != 0;
}

// A new page with its header; y below it, or -1 when the page could not be started.
int next_page(SummaryDocument& d, int page) {
    if (!begin_document_page(d, page)) return -1;
    return d.s ? start_summary_graph_page(d.s, d.w, page, d.l) + 4 * d.l : 0;
}

void draw_pair(const SummaryDocument& d, int y, const char* title) {
    if (!d.s) return;
    draw_report_line_graph(d.s, d.w / 4, y, d.w / 5, d.h / 7, title, TABLE_LEGEND_BELOW);
    draw_report_bar_graph(d.s, 3 * d.w / 4 - 4 * d.c, y, d.w / 5, d.h / 7, title, TABLE_LEGEND_NONE);
}

// The one-page variant; false when "cpage1" does not load.
bool draw_summary_variant(const SummaryDocument& d, int y) {
    if (!read_report_table("cpage1")) return false;
    if (!d.s) return true;
    const int* m = g_page_margins_device;
    int x = m[0] + 8 * d.c;
    int w = d.w - m[2] - m[0] - 15 * d.c;
    int h = d.h / 2 - m[3] - 6 * d.l;
    draw_report_line_graph(d.s, x, y + 13 * d.l, w, h, "Summary", TABLE_LEGEND_RIGHT);
    draw_report_bar_graph(d.s, x, y + 8 * d.l + d.h / 2, w, h, "Summary", TABLE_LEGEND_RIGHT);
    return true;
}

// Page 1: Net Worth, Incoming and Outgoing, each from its printer page file; false when one does not load.
bool draw_first_page(const SummaryDocument& d, int y) {
    const char* titles[] = {"Net Worth", "Incoming", "Outgoing"};
    for (int kind = 1; kind <= 3; ++kind) {
        write_summary_pages(kind, PRINTER_PAGES);
        if (!read_report_table("rpage1")) return false;
        draw_pair(d, y, titles[kind - 1]);
        y += d.h / 7 + 8 * d.l;
    }
    return true;
}

// The later pages: groups, asset allocations and the accounts, three to a page; a section whose writer
// writes nothing or whose file does not load is left out. False when a page could not be started or ended.
bool draw_later_pages(SummaryDocument& d) {
    int y = next_page(d, d.page + 1);
    if (y < 0) return false;
    int slot = 0;
    auto section = [&](const char* file, const char* title) {
        if (!read_report_table(file)) return true;
        if (slot > 0) y += d.h / 7 + 8 * d.l;
        draw_pair(d, y, title);
        if (++slot < 3) return true;
        slot = 0;
        if (!end_document_page(d)) return false;
        y = next_page(d, d.page + 1);
        return y >= 0;
    };
    if (write_allocation_report(1) > 0 && !section("spage1", "Groups")) return false;
    g_current_report_id = REPORT_ACCOUNT_ASSET_ALLOCATION_VALUE;
    if (write_allocation_report(0) > 0 && !section("rpage1", "Accounts By Asset Allocation")) return false;
    g_current_report_id = REPORT_ACCOUNTS;
    int account_pages = write_account_pages(g_account_count, PRINTER_PAGES);
    const char* files[] = {"rpage1", "rpage2", "rpage3", "rpage4", "rpage5"};
    for (int k = 0; k < 5 && k < account_pages; ++k)
        if (!section(files[k], "Accounts")) return false;
    return true;
}

// One copy; false when it had to be given up.
bool print_copy(SummaryDocument& d, int mode) {
    int y = next_page(d, 1);
    if (y < 0) return false;
    if (mode == 3) {
        if (!draw_summary_variant(d, y)) return false;
        return end_document_page(d);
    }
    if (!draw_first_page(d, y)) return false;
    if (!end_document_page(d)) return false;
    if (mode == 1 || g_preview_open) return true;
    if (!draw_later_pages(d)) return false;
    return end_document_page(d);
}

}  // namespace

int start_summary_graph_page(DrawSurface* surface, int w, int page, int l) {
    set_background(surface, BackgroundMode::transparent, rgb(255, 255, 255));
    DrawRect box{g_page_margins_device[0], 60, w - g_page_margins_device[2], 60 + 4 * l};
    return draw_page_header(surface, "Summary", box, l, 4, 1, page);
}

int print_summary_graph(SummaryGraphTarget target, DrawSurface* surface, int mode) {
    SummaryDocument d{};
    d.target = target;
    d.page_surface = surface;
    Printer* printer = target == SummaryGraphTarget::printer ? g_print_dialog.printer : nullptr;
    if (target == SummaryGraphTarget::printer && !printer) return 0;
    if (target == SummaryGraphTarget::surface && !surface) return 0;
    DrawSurface* measure = printer ? printer_surface(printer) : surface;
    int saved_margins[4];
    for (int i = 0; i < 4; ++i) saved_margins[i] = g_page_margins_device[i];
    if (measure) {
        DeviceInfo device = device_info(measure);
        d.w = device.width;
        d.h = device.height;
        // The margins in units of the surface drawn on (the printer's for a job, the page's for a preview).
        convert_page_margins(device.pixels_per_inch_x, device.pixels_per_inch_y);
    }
    d.c = d.w / 80;
    d.font.weight = 400;
    d.font.height = screen_preview() && d.h > 0 ? static_cast<int>(1050.0 / d.h * (d.h / 60)) : d.h / 60;
    d.l = std::abs(d.font.height);
    g_page_char_width = d.c;
    g_page_line_height = d.l;
    int copies = printer ? g_print_dialog.copies : 1;
    if (copies < 1) copies = 1;
    int result = 1;
    for (int copy = 0; copy < copies && result; ++copy) {
        if (printer) {
            g_print_collate = g_print_dialog.collate ? PRINT_COLLATE_FLAG : 0;
            set_print_document_name("Summary Graph");
            d.job = start_print_document(printer, nullptr, nullptr);
            if (!d.job) {
                result = 0;
                break;
            }
        }
        bool done = print_copy(d, mode);
        if (d.job) {
            if (!done) cancel_print_job(d.job);
            PrintOutcome outcome = finish_print_job(d.job);
            d.job = nullptr;
            d.page_open = false;
            if (outcome != PrintOutcome::printed) done = false;
        }
        if (!done) result = 0;
    }
    if (!printer)
        for (int i = 0; i < 4; ++i) g_page_margins_device[i] = saved_margins[i];
    if (!result && printer) report_print_failure(main_window_handle());
    return result;
}
