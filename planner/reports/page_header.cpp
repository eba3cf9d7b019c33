// The header block of printed pages.
#include "planner/reports/page_header.h"

#include "common/print/printed_text.h"
#include "planner/model/report_ids.h"
#include "planner/model/colour_lightening.h"
#include "planner/model/scenario_file.h"
#include "planner/model/scenario_tables.h"
#include "planner/model/working_options.h"

#include <cstdio>
#include <cstring>

std::int32_t g_header_page_number_only = 0;
std::int32_t g_print_current_graph = 0;

namespace {

// One centred line from the top; returns the height it took.
int centred_line(DrawSurface* surface, int left, int top, int right, const char* text) {
    return draw_text_box(surface, DrawRect{left, top, right, top + 1000}, BoxAlign::centre, TEXT_BOX_EXPAND_TABS, text);
}

// The user's own line when its flag is 1 (a blank when it is empty or says "none"), else the standard text.
void header_line(char* out, std::size_t size, std::int16_t use, const char* own, const char* own_format,
                 const char* standard) {
    if (use == 1) {
        if (own[0] == '\0' || std::strstr(own, "none")) std::snprintf(out, size, " ");
        else std::snprintf(out, size, own_format, own);
    } else {
        std::snprintf(out, size, " %s", standard);
    }
}

// A stored title of 60 characters, which a damaged file may leave unterminated.
void own_title(char (&out)[61], const char (&field)[60]) {
    std::memcpy(out, field, sizeof field);
    out[60] = '\0';
}

}  // namespace

int draw_page_header(DrawSurface* surface, const char* title, DrawRect box, int line_height, int pen_width,
                     int content_page, int page) {
    (void)content_page;
    TextMetrics metrics = text_metrics(surface);
    int a = metrics.average_width;
    int t = 2 * metrics.height;
    int l = line_height;
    int top = box.top;
    int bottom = box.bottom;
    if (page > 0 && g_preferences.print_banner && top <= t) {
        top = t + l;
        bottom = top + 4 * l;
    }
    set_background(surface, BackgroundMode::transparent, rgb(255, 255, 255));
    char text[128];
    if (g_header_page_number_only && page > 0) {
        std::snprintf(text, sizeof text, "Page %d", page);
        draw_text(surface, box.right - 10 * a, top, TextAlign::left_top, text);
        return top;
    }
    bottom += l / 2;
    if (g_print_current_graph) top += l;
    DrawRect frame{box.left, top, box.right, bottom};
    if (g_report_banding == 1) fill_rect(surface, frame, lighten_color(g_banding_colour));
    if (g_report_boxing) {
        save_draw_state(surface);
        set_pen(surface, PenStyle::solid, pen_width, system_colour(SystemColour::active_caption));
        set_null_brush(surface);
        draw_rectangle(surface, frame);
        restore_draw_state(surface);
    }
    int number_line = top;
    if (g_print_current_graph) {
        top -= l;
    } else {
        draw_text_box(surface, DrawRect{box.left, top, box.right, top + l}, BoxAlign::centre, 0, title ? title : "");
    }
    top += l;

    char own[61];
    char standard[400];
    const ReportHeaderBlock& h = g_report_header;
    format_file_label(35, standard, sizeof standard, g_scenario_path);
    own_title(own, h.title1);
    header_line(text, sizeof text, h.use_title1, own, " %s", standard);
    top += centred_line(surface, box.left, top, box.right, text);
    format_current_date(standard, sizeof standard);
    own_title(own, h.title2);
    header_line(text, sizeof text, h.use_title2, own, " %20s", standard);
    top += centred_line(surface, box.left, top, box.right, text);
    format_current_time(standard, sizeof standard);
    own_title(own, h.title3);
    header_line(text, sizeof text, h.use_title3, own, " %s", standard);
    top += centred_line(surface, box.left, top, box.right, text);

    if (page > 0) {
        std::snprintf(text, sizeof text, "Page %d", page);
        draw_text(surface, box.right - 10 * a, number_line, TextAlign::left_top, text);
    }
    if (g_current_report_id > 0) return bottom + 5 * l;
    return top + 7 * l;
}
