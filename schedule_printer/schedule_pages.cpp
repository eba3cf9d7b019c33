// The printed schedule's pages.
#include "schedule_printer/schedule_pages.h"

#include "common/drawing/currency_amount.h"
#include "common/print/printed_text.h"
#include "common/helpers/folder_path.h"
#include "common/helpers/folders.h"
#include "schedule_printer/schedule_bitmaps.h"
#include "schedule_printer/schedule_graphs.h"
#include "schedule_printer/schedule_table.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int FIRST_PAGE_ROWS_WITH_GRAPHS = 33;
constexpr int ROWS_PER_PAGE = 48;
constexpr int FRAME_WIDTH = 4;
constexpr int PASS_COLUMNS = 4;  // data columns a pass adds to column 0
constexpr Colour BLACK = rgb(0, 0, 0);

const char* g_pages_bitmap_folder = "";

void draw_page_bitmap(DrawSurface* s, const char* name, int x, int y, int width, int height) {
    char path[FOLDER_PATH_SIZE];
    join_folder_path(path, g_pages_bitmap_folder, name);   // bmps\\... under the folder on every system
    draw_bitmap_file(s, path, x, y, width, height);
}

// A header text as printed: a text holding "DATE" or "TIME" becomes today's date or the time of day.
const char* printed_header_text(const char* text, char* out, std::size_t size) {
    if (std::strstr(text, "DATE")) {
        format_current_date(out, size);
        return out;
    }
    if (std::strstr(text, "TIME")) {
        format_current_time(out, size);
        return out;
    }
    return text;
}

struct TableJob {
    PrintJob* job;
    DrawSurface* surface;
    int page;
    int y;
    int rows_on_page;
    int capacity;
    int columns[1 + PASS_COLUMNS];
    int column_count;
};

void start_next_page(TableJob& t, int content_y) {
    end_print_page(t.job);
    begin_print_page(t.job);
    ++t.page;
    int L = g_schedule_line_height;
    draw_schedule_page_header(t.surface, DrawRect{g_left_margin, 2 * L, device_info(t.surface).width, L * 9 / 2}, L,
                              FRAME_WIDTH, 0, t.page);
    t.y = content_y;
    t.rows_on_page = 0;
    t.capacity = ROWS_PER_PAGE;
}

void draw_cell(DrawSurface* s, DrawRect cell, BoxAlign align, const char* text) {
    draw_text_box(s, cell, align, TEXT_BOX_EXPAND_TABS, text);
    frame_rect(s, cell, BLACK);
}

// The header row and, with the graphs on, the colour key row.
void draw_column_heads(TableJob& t) {
    const ScheduleTable& table = g_schedule_table;
    int x = g_left_margin;
    for (int i = 0; i < t.column_count; ++i) {
        int c = t.columns[i];
        DrawRect cell{x, t.y, x + table.widths[c], t.y + g_schedule_line_height};
        draw_cell(t.surface, cell, BoxAlign::centre, table.names[c]);
        x = cell.right;
    }
    t.y += g_schedule_line_height;
    if (!g_print_graphs) return;
    x = g_left_margin;
    for (int i = 0; i < t.column_count; ++i) {
        int c = t.columns[i];
        DrawRect cell{x, t.y, x + table.widths[c], t.y + g_schedule_line_height};
        if (i > 0) fill_rect(t.surface, cell, schedule_column_colour(c));
        frame_rect(t.surface, cell, BLACK);
        x = cell.right;
    }
    t.y += g_schedule_line_height;
}

void draw_row(TableJob& t, int row) {
    const ScheduleTable& table = g_schedule_table;
    int x = g_left_margin;
    for (int i = 0; i < t.column_count; ++i) {
        int c = t.columns[i];
        char text[64];
        if (i == 0) {
            std::snprintf(text, sizeof text, "%3d", whole_cell(table.values[row][c]));
        } else {
            std::snprintf(text, sizeof text, "%.2f", static_cast<double>(table.values[row][c]));
            format_currency_amount(text, 0);
        }
        DrawRect cell{x, t.y, x + table.widths[c], t.y + g_schedule_line_height};
        draw_cell(t.surface, cell, BoxAlign::right, text);
        x = cell.right;
    }
    t.y += g_schedule_line_height;
}

void print_table(TableJob& t) {
    const ScheduleTable& table = g_schedule_table;
    int data_columns = table.column_count - 1;
    int passes = data_columns <= 0 ? 1 : (data_columns + PASS_COLUMNS - 1) / PASS_COLUMNS;
    for (int pass = 0; pass < passes; ++pass) {
        if (pass > 0) start_next_page(t, 8 * g_schedule_line_height);
        t.column_count = 0;
        if (table.column_count > 0) t.columns[t.column_count++] = 0;
        for (int c = 1 + pass * PASS_COLUMNS; c < table.column_count && c <= (pass + 1) * PASS_COLUMNS; ++c)
            t.columns[t.column_count++] = c;
        draw_column_heads(t);
        for (int row = 0; row < table.row_count; ++row) {
            if (t.rows_on_page >= t.capacity) {
                start_next_page(t, 9 * g_schedule_line_height);
                draw_column_heads(t);
            }
            draw_row(t, row);
            ++t.rows_on_page;
        }
    }
}

}  // namespace

int draw_schedule_page_header(DrawSurface* s, DrawRect rect, int line_height, int frame_width, int first_page,
                              int page) {
    TextMetrics metrics = text_metrics(s);
    DeviceInfo device = device_info(s);
    int banner_height = 2 * (metrics.height + metrics.external_leading);
    if (g_print_banner && banner_height >= rect.top) {
        rect.top = line_height + banner_height;
        rect.bottom = banner_height + 4 * line_height;
    }
    set_background(s, BackgroundMode::transparent, rgb(255, 255, 255));
    if (g_print_watermark)
        draw_page_bitmap(s, "bmps\\wmark.bmp", -g_left_margin, 0, 2 * g_left_margin + device.width, device.height);
    if (g_print_banner && page > 0)
        draw_page_bitmap(s, "bmps\\banner.bmp", rect.left, 0, rect.right - rect.left, banner_height);

    rect.bottom += line_height / 2;
    set_pen(s, PenStyle::solid, frame_width, system_colour(SystemColour::active_caption));
    set_null_brush(s);
    draw_rectangle(s, rect);

    int start_top = rect.top;
    for (const char* header : g_header_texts) {
        char printed[SCHEDULE_HEADER_SIZE];
        const char* text = printed_header_text(header, printed, sizeof printed);
        rect.top += draw_text_box(s, rect, BoxAlign::centre, TEXT_BOX_EXPAND_TABS, text);
    }
    if (g_print_logo && first_page) {
        int texts_height = rect.top - start_top;
        draw_page_bitmap(s, "bmps\\logo.bmp", rect.left + 4, start_top + 4, texts_height,
                         rect.bottom - start_top - 8);
    }
    if (page > 0) {
        char number[32];
        std::snprintf(number, sizeof number, "Page %d", page);
        draw_text(s, rect.right - 10 * g_average_char_width, start_top, TextAlign::left_top, number);
    }
    return rect.top + 4 * line_height;
}

void set_schedule_bitmap_folder(const char* folder) { g_pages_bitmap_folder = folder ? folder : ""; }

int draw_schedule_opening(DrawSurface* s) {
    DeviceInfo device = device_info(s);
    int W = device.width, H = device.height, L = g_schedule_line_height, M = g_left_margin;
    draw_schedule_page_header(s, DrawRect{M, 2 * L, W, L * 9 / 2}, L, FRAME_WIDTH, 1, 1);
    for (int i = 0; i < SCHEDULE_TITLE_LINES; ++i)
        draw_text_box(s, DrawRect{M, (7 + i) * L, W, (8 + i) * L}, BoxAlign::centre, TEXT_BOX_EXPAND_TABS,
                      g_title_lines[i]);
    if (!g_print_graphs) return (g_title_line_count + 8) * L;
    int table_top = H / 3 + (g_title_line_count + 2) * L;
    int baseline = table_top - 2 * L;
    draw_schedule_line_graph(s, W / 5, baseline, W / 4, H / 5, " ", 0);
    draw_schedule_bar_graph(s, W - W / 3, baseline, W / 4, H / 5, " ", 0);
    return table_top;
}

int print_schedule(Printer* printer, const char* bitmap_folder) {
    set_schedule_bitmap_folder(bitmap_folder);
    PrintJob* job = start_print_job(printer, SCHEDULE_DOCUMENT_NAME, nullptr, nullptr);
    if (!job) return 0;
    DrawSurface* s = print_job_surface(job);
    begin_print_page(job);
    TableJob t{job, s, 1, 0, 0, ROWS_PER_PAGE, {}, 0};
    t.y = draw_schedule_opening(s);
    if (g_print_graphs) t.capacity = FIRST_PAGE_ROWS_WITH_GRAPHS;
    if (g_print_table) print_table(t);
    end_print_page(job);
    finish_print_job(job);
    return 1;
}
