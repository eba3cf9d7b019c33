// The listing page drawer and the listing's print job.
#include "planner/reports/schedule_listing_page.h"

#include "planner/reports/page_header.h"
#include "planner/reports/print_abort.h"
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_jobs.h"
#include "planner/reports/print_state.h"
#include "planner/reports/print_layout.h"
#include "common/print/printed_rects.h"
#include "planner/model/report_ids.h"
#include "planner/reports/report_page.h"
#include "planner/model/report_state.h"
#include "planner/model/used_scenario_groups.h"
#include "planner/model/colour_lightening.h"
#include "planner/model/command_line_switches.h"
#include "common/helpers/folders.h"
#include "common/helpers/message_box.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"
#include "planner/engine/result_lines.h"
#include "platform/printing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int LINE_SIZE = 264;

bool screen_preview() { return g_preview_open && !g_rpreview; }

int line_height(DrawSurface* surface) {
    TextMetrics m = text_metrics(surface);
    return m.height + m.external_leading;
}

// The character at index i, or 0 past the line's end.
char char_at(const char* line, std::size_t i) { return i < std::strlen(line) ? line[i] : '\0'; }

bool age_row(const char* line) {
    char c = char_at(line, 10);
    return c >= '1' && c <= '9';
}

bool has_all(const char* line, const char* a, const char* b, const char* c, const char* d) {
    return std::strstr(line, a) && std::strstr(line, b) && std::strstr(line, c) && std::strstr(line, d);
}

// The text from index i on, "" past the line's end.
const char* from(const char* line, std::size_t i) { return i < std::strlen(line) ? line + i : ""; }

struct ListingPage {
    DrawSurface* surface;
    int margins[4];
    int left;
    int top;
    int right;
    int bottom;
    int w;
    int pen_width;
};

void draw_line_text(const ListingPage& p, int x, int y, const char* text) {
    draw_text_box(p.surface, DrawRect{x, y, std::max(p.right, x + 1), std::max(p.bottom, y + 1)}, BoxAlign::left,
                  TEXT_BOX_EXPAND_TABS, text);
}

void band(const ListingPage& p, DrawRect r) {
    if (g_report_banding == 1) fill_rect_widened(p.surface, r, lighten_color(g_graph_colours[15]), 0);
    if (g_report_boxing) draw_rect_outline(p.surface, r.left, r.top, r.right, r.bottom, 0, 1, rgb(0, 0, 0));
}

}  // namespace

void schedule_listing_title(char* out, int size) {
    std::size_t n = static_cast<std::size_t>(size);
    if (!g_printing_scenario_events) {
        copy_text(out, n, "Financial Results");
        return;
    }
    bool groups = count_used_scenario_groups() > 1;
    if (!groups) {
        copy_text(out, n, "Financial Scenario");
    } else if (g_print_selected_events) {
        int group = std::clamp(static_cast<int>(g_scenario_options.current_group), 0, 5);
        char name[sizeof g_scenario_options.group_names[0] + 1] = {};
        std::memcpy(name, g_scenario_options.group_names[group], sizeof g_scenario_options.group_names[0]);
        std::snprintf(out, n, "Financial Scenario - Group %s", name);
    } else {
        copy_text(out, n, "Financial Scenario - All Groups");
    }
}

int draw_schedule_page(DrawSurface* surface, const char* page_file, int page, int) {
    if (!surface) return 0;
    DeviceInfo device = device_info(surface);
    ListingPage p{};
    p.surface = surface;
    for (int i = 0; i < 4; ++i) p.margins[i] = g_page_margins_device[i];
    if (screen_preview()) {
        p.margins[0] = static_cast<int>(g_page_margins[0] * device.pixels_per_inch_x * 0.001);
        p.margins[1] = static_cast<int>(g_page_margins[1] * device.pixels_per_inch_y * 0.001);
        p.margins[2] = static_cast<int>(g_page_margins[2] * device.pixels_per_inch_x * 0.001);
        p.margins[3] = static_cast<int>(g_page_margins[3] * device.pixels_per_inch_y * 0.001);
    }
    p.pen_width = screen_preview() ? 4 : 8;
    p.left = p.margins[0] + 10;
    p.top = p.margins[1];
    p.right = device.width - p.margins[2] - (screen_preview() ? 78 : 0);
    p.bottom = device.height - p.margins[3];
    p.w = (device.width - p.margins[0] - p.margins[2]) / 140;
    int body_height = (device.height - p.margins[1] - p.margins[3]) / 50;
    if (screen_preview() && device.height > 0) body_height = static_cast<int>(1200.0 / device.height * body_height);
    FontSpec body = report_font_spec(p.w, body_height);
    body.out_precision = 3;  // stroke precision
    body.clip_precision = 0;
    body.quality = 0;
    body.pitch_and_family = 0;

    char title[120];
    schedule_listing_title(title, sizeof title);

    save_draw_state(surface);
    set_background(surface, BackgroundMode::transparent, rgb(255, 255, 255));
    set_pen(surface, PenStyle::solid, 1, rgb(0, 0, 0));
    set_solid_brush(surface, lighten_color(g_graph_colours[15]));

    if (page == 0) {
        FontSpec big = body;
        big.width *= 3;
        big.height *= 3;
        set_font(surface, big);
        int l = line_height(surface);
        g_header_page_number_only = 0;
        draw_page_header(surface, title, DrawRect{p.margins[0], p.top, p.right, p.top + 4 * l}, l, p.pen_width, 0, 0);
        restore_draw_state(surface);
        return 1;
    }

    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, page_file ? page_file : "");
    std::FILE* file = std::fopen(path, "rt");
    if (!file) {
        restore_draw_state(surface);
        return 0;
    }
    FontSpec header = body;
    header.width = static_cast<int>(body.width * 1.5);
    header.height = static_cast<int>(body.height * 0.8);
    set_font(surface, header);
    int h = line_height(surface);
    g_current_report_id = 0;
    g_header_page_number_only = g_printing_scenario_events == 1 ? 0 : 1;
    int y = draw_page_header(surface, title, DrawRect{p.margins[0], p.top, p.right, p.top + 4 * h}, h, p.pen_width, 1,
                             page) -
            (page == 1 ? 6 * h : 5 * h);
    g_header_page_number_only = 0;
    if (y <= 2 * h) y = 3 * h;

    set_font(surface, body);
    int b = line_height(surface);
    int band_left = p.left - 12;
    int band_right = screen_preview() ? p.right : p.right + 25;

    // The column grid: a six-character age column, then seven value columns.
    int lefts[PAGE_COLUMNS];
    int rights[PAGE_COLUMNS];
    int cell = std::abs(p.right - p.left - 6 * p.w) / 7;
    lefts[0] = p.left;
    rights[0] = p.left + 6 * p.w;
    for (int i = 1; i < PAGE_COLUMNS; ++i) {
        lefts[i] = rights[i - 1];
        rights[i] = lefts[i] + cell;
    }

    Colour text_colour = rgb(0, 0, 0);
    set_text_colour(surface, text_colour);
    char line[LINE_SIZE];
    char rewritten[LINE_SIZE + 32];
    while (std::fgets(line, sizeof line, file)) {
        line[std::strcspn(line, "\r\n")] = '\0';
        const char* text = line;
        if (std::strstr(line, "Financial Scenario")) {
            draw_line_text(p, p.left + 2 * p.w, y, line);
            y += b + b / 2;
            continue;
        }
        if (std::strstr(line, "Red flags at age") || std::strstr(line, "Financial Events") ||
            std::strstr(line, "Summary")) {
            draw_line_text(p, p.left + 2 * p.w, y, line);
            y += b;
            continue;
        }
        if (std::strstr(line, "Initial Rates:")) {
            std::size_t start = 0;
            std::size_t first_ten = std::min<std::size_t>(10, std::strlen(line));
            for (std::size_t i = 0; i < first_ten; ++i)
                if (line[i] == 'I') start = i;
            draw_line_text(p, p.left + 2 * p.w, y, line + start);
            y += b;
            continue;
        }
        if (std::strstr(line, "Dooo")) break;
        if (std::strstr(line, "?BO")) continue;
        if (std::strstr(line, "?Bo")) {
            y += b / 2;
            continue;
        }
        if (std::strstr(line, "-----")) continue;

        set_text_colour(surface, rgb(0, 0, 0));
        if (age_row(line)) {
            double v = std::strtod(line, nullptr);
            if (v > 1000.0 && v < 2000.0) {
                // A switched-off event's age: the real age with one decimal, the rest of the row after it.
                std::snprintf(rewritten, sizeof rewritten, "           %-5.1f%s", v - 1000.0, from(line, 17));
                text = rewritten;
                set_text_colour(surface, g_graph_colours[14]);
            }
        }
        bool first_heading = has_all(text, "Investment", "Retirement", "Equity", "Asset");
        (void)first_heading;
        bool second_heading = has_all(text, "Age", "Net Worth", "Accounts", "Liabilities");
        bool is_age_row = age_row(text);
        if (is_age_row || first_heading || second_heading) {
            if (std::strstr(text, "Equity") || std::strstr(text, "Asset")) {
                y += 3 * b / 4;
                DrawRect r{band_left, y - 5, screen_preview() ? p.right : band_right - 15, y + 2 * b + 5};
                band(p, r);
            } else if (is_age_row) {
                y += 3 * b / 4;
                DrawRect r{band_left, y - 5, band_right, y + b + 5};
                band(p, r);
                if (g_scenario_settings.todays_dollars && g_report_boxing)
                    draw_rect_outline(surface, r.left, r.bottom, r.right, r.bottom + b + 5, 0, 1, rgb(0, 0, 0));
            }
            draw_report_row(surface, DrawRect{p.left, y, p.right, p.bottom}, lefts, rights, PAGE_COLUMNS, from(text, 10),
                            1, page);
            if (is_age_row || second_heading) y += 3 * b / 4;
            y += b;
            continue;
        }
        if (std::strstr(text, "Purchasing Power")) {
            draw_line_text(p, p.margins[0], screen_preview() ? y : y - b / 2, from(text, 12));
            if (screen_preview()) y += b;
        } else {
            draw_line_text(p, p.margins[0], y, from(text, 10));
        }
        y += b;
    }
    std::fclose(file);
    restore_draw_state(surface);
    return 1;
}

int print_schedule_page(DrawSurface* surface, WindowHandle owner, const char* page_file, int page, int page_count) {
    if (!surface) return 0;
    show_prcancel_dialog(page, page_count);
    int drawn = draw_schedule_page(surface, page_file, page, page_count);
    if (!drawn)
        show_message_box(owner, "Cannot Print Title Page", "Print Schedule", " ",
                         BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
    if (!g_printing) close_cancel_window();
    return drawn;
}

namespace {

int listing_failed(WindowHandle owner, PrintJob* job, bool discard) {
    if (discard) cancel_print_job(job);
    finish_print_job(job);
    close_cancel_window();
    report_print_failure(owner);
    g_printing = 0;
    return 0;
}

}  // namespace

int print_schedule_pages(WindowHandle owner, int page_count) {
    if (!run_print_dialog(owner, page_count)) return 0;
    g_print_continue = 1;  // every job starts able to go on
    std::vector<int> order;
    PrintJob* job = start_chosen_print_job(owner, page_count, print_abort_proc, order);
    if (!job) return 0;
    for (int page : order) {
        char page_file[32];
        std::snprintf(page_file, sizeof page_file, "page%d", page);
        if (!page_file_ready(page, page_file)) {
            show_message_box(owner, "Cannot Print Title Page", "Print Schedule", " ",
                             BOX_OK | BOX_ICONERROR | BOX_SYSTEMMODAL);
            return listing_failed(owner, job, false);
        }
        bool drawn = begin_print_page(job) && print_schedule_page(print_job_surface(job), owner, page_file, page,
                                                                   page_count);
        bool ended = drawn && g_printing && end_print_page(job);
        if (drawn && print_job_cancelled(job)) {
            finish_print_job(job);
            close_cancel_window();
            g_printing = 0;
            g_print_busy = 0;
            g_print_continue = 1;
            return 0;
        }
        if (!ended) return listing_failed(owner, job, true);
    }
    PrintOutcome outcome = finish_print_job(job);
    close_cancel_window();
    g_printing = 0;
    return outcome == PrintOutcome::printed ? 1 : 0;
}
