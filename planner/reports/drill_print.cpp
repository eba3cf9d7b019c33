// Printing the drill-down's list: each line's description from the left margin, its amount right-aligned in
// a 15-character column from the middle of the page, a rule for a separator line, as many pages as it takes.
#include "planner/reports/drill_print.h"

#include "planner/reports/page_header.h"
#include "planner/model/shell_hooks.h"
#include "common/helpers/message_box.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "platform/printing.h"

#include <cstring>
#include <string>

namespace {

constexpr int LINES_PER_PAGE = 46;

void print_error() {
    show_message_box(main_window_handle(), "Cannot print page!", "Print Error", " ", BOX_OK | BOX_ICONWARNING);
}

struct ListPage {
    DrawSurface* surface;
    const char* name;
    int left;
    int top;
    int right;
    int last_line_bottom;  // no line reaches below the bottom margin
    int char_height;
    int line_height;
};

// The page's header; returns the first line's top.
int start_page(const ListPage& p, int page) {
    int y = draw_page_header(p.surface, p.name, DrawRect{p.left, p.top, p.right, p.top + 4 * p.char_height},
                             p.line_height, 2, 1, page);
    return y - 4 * p.line_height;
}

void draw_list_line(const ListPage& p, const char* line, int y, int middle, int amount_width) {
    if (std::strstr(line, "______")) {
        save_draw_state(p.surface);
        set_pen(p.surface, PenStyle::solid, 3, rgb(0, 0, 0));
        int rule_y = y + p.line_height - 15;
        draw_line(p.surface, middle, rule_y, middle + amount_width, rule_y);
        restore_draw_state(p.surface);
        return;
    }
    const char* tab = std::strchr(line, '\t');
    std::string description = tab ? std::string(line, static_cast<std::size_t>(tab - line)) : std::string(line);
    draw_text_box(p.surface, DrawRect{p.left, y, middle, y + p.line_height}, BoxAlign::left, 0, description.c_str());
    if (tab) {
        draw_text_box(p.surface, DrawRect{middle, y, middle + amount_width, y + p.line_height}, BoxAlign::right, 0,
                      tab + 1);
    }
}

}  // namespace

int print_list_box(const char (*lines)[120], int count, const char* document_name) {
    Printer* printer = open_default_printer();
    if (!printer) {
        show_message_box(main_window_handle(),
                         "A default printer is either not defined, is not ready, or it is not available.\nThe "
                         "program needs a default printer available to perform this functio.",
                         "Default Printer Not Assigned", " ", BOX_OK | BOX_ICONWARNING | BOX_SYSTEMMODAL);
        return 0;
    }
    PrinterInfo info = printer_info(printer);
    PrintJob* job = start_print_job(printer, document_name ? document_name : "", nullptr, nullptr);
    if (!job || !begin_print_page(job)) {
        if (job) {
            cancel_print_job(job);
            finish_print_job(job);
        }
        close_printer(printer);
        print_error();
        return 0;
    }
    DrawSurface* surface = print_job_surface(job);
    FontSpec font{};
    font.quality = 2;           // proof
    font.pitch_and_family = 1;  // fixed pitch
    copy_text(font.face, "Courier New");
    save_draw_state(surface);
    set_font(surface, font);
    DrawSize m = text_extent(surface, "M");
    TextMetrics metrics = text_metrics(surface);

    ListPage p{};
    p.surface = surface;
    p.name = document_name ? document_name : "";
    p.left = static_cast<int>(info.pixels_per_inch_x * g_page_margins[0] * 0.001);
    p.top = static_cast<int>(info.pixels_per_inch_y * g_page_margins[1] * 0.001);
    // The page's own width and height, whatever the paper.
    p.right = info.page_width - static_cast<int>(info.pixels_per_inch_x * g_page_margins[2] * 0.001);
    p.last_line_bottom = info.page_height - static_cast<int>(info.pixels_per_inch_y * g_page_margins[3] * 0.001);
    p.char_height = m.height;
    p.line_height = metrics.height + metrics.external_leading;
    int middle = info.page_width / 2;
    int amount_width = 15 * m.width;

    int page = 1;
    int y = start_page(p, page);
    int on_page = 0;
    bool failed = false;
    for (int i = 0; i < count; ++i) {
        if (on_page > 0 && (on_page >= LINES_PER_PAGE || y + p.line_height > p.last_line_bottom)) {
            restore_draw_state(surface);
            if (!end_print_page(job) || !begin_print_page(job)) {
                failed = true;
                break;
            }
            save_draw_state(surface);
            set_font(surface, font);
            ++page;
            y = start_page(p, page);
            on_page = 0;
        }
        draw_list_line(p, lines[i], y, middle, amount_width);
        y += p.line_height;
        ++on_page;
    }
    if (!failed) {
        restore_draw_state(surface);
        end_print_page(job);
    } else {
        cancel_print_job(job);
    }
    finish_print_job(job);
    close_printer(printer);
    if (failed) {
        print_error();
        return 0;
    }
    return page;
}
