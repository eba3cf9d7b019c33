// The printed report page: the margins and the character width of the device, the fonts derived from the
// report font, the page header, the table rows with banding, boxing and rules, the separators and notes.
#include "planner/reports/report_page.h"

#include "planner/model/run_state.h"
#include "planner/reports/page_header.h"
#include "planner/reports/print_layout.h"
#include "common/print/printed_rects.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/model/report_table.h"
#include "planner/reports/table_graphs.h"
#include "planner/model/colour_lightening.h"
#include "planner/model/command_line_switches.h"
#include "common/helpers/currency.h"
#include "planner/model/display_state.h"
#include "common/helpers/folders.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "planner/model/working_options.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr Colour BLACK = rgb(0, 0, 0);

bool screen_preview() { return g_preview_open && !g_rpreview; }

struct PageGeometry {
    int margins[4];  // device units
    int left;
    int right;
    int c;
    int pen_width;
};

PageGeometry page_geometry(DrawSurface* surface) {
    DeviceInfo device = device_info(surface);
    PageGeometry g{};
    for (int i = 0; i < 4; ++i) g.margins[i] = g_page_margins_device[i];
    g.pen_width = 8;
    if (screen_preview()) {
        g.margins[0] = static_cast<int>(g_page_margins[0] * device.pixels_per_inch_x * 0.001);
        g.margins[1] = static_cast<int>(g_page_margins[1] * device.pixels_per_inch_y * 0.001);
        g.margins[2] = static_cast<int>(g_page_margins[2] * device.pixels_per_inch_x * 0.001);
        g.margins[3] = static_cast<int>(g_page_margins[3] * device.pixels_per_inch_y * 0.001);
        g.pen_width = 4;
    }
    g.left = g.margins[0];
    g.right = device.width - g.margins[2] - (g_rpreview ? 0 : 78);
    g.c = static_cast<int>((device.width - g.margins[0] - g.margins[2]) * (1.0 / 150.0));
    return g;
}

void title_with_todays_dollars(std::int32_t code, char* title, std::size_t size) {
    page_title(code, title, size);
    if (!g_todays_dollars) return;
    char suffix[64];
    int start = static_cast<int>(g_scenario_settings.start_age);
    if (g_show_years) std::snprintf(suffix, sizeof suffix, " -- %d %s", start + g_birth_year + g_birthday_ahead, g_currency_name);
    else std::snprintf(suffix, sizeof suffix, " -- Age %d %s", start, g_currency_name);
    append_text(title, size, suffix);
}

int line_height_of(DrawSurface* surface) { return text_metrics(surface).height; }

void outline(DrawSurface* surface, int left, int top, int right, int bottom) {
    draw_rect_outline(surface, left, top, right, bottom, 0, 1, BLACK);
}

void draw_notes(DrawSurface* surface, std::int32_t code, int page, int left, int y, int b) {
    std::int32_t id = g_current_report_id;
    y += b;
    if (g_taxes_withheld && (id == 892 || id == 921 || id == 930 || id == 897)) {
        draw_text(surface, left, y, TextAlign::left_top, "** Note: This value may include withheld taxes.");
        y += b;
    }
    if (code == 113 && page == 1) {
        static const char* const NOTES[5] = {"*Note: Today Dollars", "     None = Todays Dollars not in effect.",
                                             "     I = Inflation Only", "     A = Applied Rate Only.",
                                             "     I+A = Inflation and Applied Rate."};
        for (const char* note : NOTES) {
            y += b;
            draw_text(surface, left, y, TextAlign::left_top, note);
        }
    }
}

}  // namespace

FontSpec report_font_spec(int width, int height) {
    const FontRecord& r = g_report_font;
    FontSpec font{};
    font.height = height;
    font.width = width;
    font.escapement = r.escapement;
    font.orientation = r.orientation;
    font.weight = r.weight;
    font.italic = r.italic;
    font.underline = r.underline;
    font.strike_out = r.strike_out;
    font.char_set = r.char_set;
    font.out_precision = 4;  // stroke precision: the mapper keeps the width asked for
    std::memcpy(font.face, r.face_name, sizeof font.face);
    font.face[sizeof font.face - 1] = '\0';
    return font;
}

bool draw_report_page(DrawSurface* surface, const char* page_file, int page, std::int32_t code) {
    if (!surface) return false;
    std::int32_t layout_code = page_code(code);
    PageGeometry g = page_geometry(surface);
    char title[200];
    title_with_todays_dollars(code, title, sizeof title);
    PageLayout layout = page_layout(layout_code, page, g.left, g.right, g.c);
    g_label_column_width = layout.label_width;

    save_draw_state(surface);
    FontSpec report_font = report_font_spec(g.c, 0);
    set_font(surface, report_font);
    int top = g.margins[1];

    if (page == 0) {
        int scale = screen_preview() ? 2 : 10;
        set_font(surface, report_font_spec(g_report_font.width * scale, g_report_font.height * scale));
        int h = line_height_of(surface);
        draw_page_header(surface, title, DrawRect{g.left, top, g.right, top + 4 * h}, h, g.pen_width, 0, 0);
        restore_draw_state(surface);
        return true;
    }

    char path[FOLDER_PATH_SIZE];
    join_path(path, g_data_folder, page_file ? page_file : "");
    std::FILE* file = std::fopen(path, "rt");
    if (!file) {
        restore_draw_state(surface);
        return false;
    }
    std::fclose(file);

    FontSpec header_font = report_font;
    header_font.width = g.c * 3 / 2;
    set_font(surface, header_font);
    int h = line_height_of(surface);
    int graph_top = top;
    if (g_scenario_options.report_fixed_top != 1) {
        int y = draw_page_header(surface, title, DrawRect{g.left, top, g.right, top + 4 * h}, h, g.pen_width, 1, page);
        graph_top = y - 5 * h;
    }
    FontSpec body_font = report_font;
    body_font.weight = 400;
    set_font(surface, body_font);
    int b = line_height_of(surface);
    g_page_line_height = b;
    g_page_char_width = g.c;

    if (layout.table_loaded && !read_report_table(page_file)) {
        restore_draw_state(surface);
        return false;
    }
    bool graphs = g_report_graphs_allowed && g_preferences.print_graphs == 1;
    if (graphs) {
        int graph_height = top + 15 * h - graph_top;
        int axis_y = graph_top + graph_height + b;
        draw_report_line_graph(surface, g.left + 18 * g.c, axis_y, 50 * g.c, graph_height, title, TABLE_LEGEND_NONE);
        draw_report_bar_graph(surface, g.right - 50 * g.c, axis_y, 50 * g.c, graph_height, title, TABLE_LEGEND_NONE);
    }
    int table_top = graphs ? top + 15 * h + 4 * b : (g_scenario_options.report_fixed_top == 1 ? top : top + 6 * b);

    file = std::fopen(path, "rt");
    if (!file) {
        restore_draw_state(surface);
        return false;
    }
    g_rule_passed = 0;
    g_page_line_number = 0;
    int counter = layout.banding_start;
    int y = table_top;
    int last_bottom = table_top;
    Colour banding = lighten_color(g_graph_colours[15]);
    static char line[3000];
    while (std::fgets(line, sizeof line, file)) {
        if (std::strstr(line, "Dooo")) break;
        ++g_page_line_number;
        if (std::strstr(line, "---------")) {
            if (graphs) {
                for (int i = 1; i < g_report_column_count && i < layout.columns; ++i) {
                    int left = layout.lefts[i];
                    int right = layout.rights[i];
                    if (i == 1 && i != g_report_column_count - 1) left += screen_preview() ? 5 : 28;
                    else if (screen_preview()) right += 4;
                    DrawRect cell{left, y, right, y + b};
                    fill_rect(surface, cell, g_graph_colours[i % 16]);
                    outline(surface, cell.left, cell.top, cell.right, cell.bottom);
                }
                y += b;
            } else {
                outline(surface, g.left, y, g.right, y + 1);
            }
            g_rule_passed = 1;
            continue;
        }
        DrawRect row{g.left, y, g.right, y + b};
        bool banded_line = layout_code == 9 || layout_code == 10 || is_page_data_row(line) || layout_code >= 11;
        if (banded_line && counter % 2 == 0) {
            if (g_report_banding == 1) fill_rect_widened(surface, row, banding, 0);
            if (g_report_boxing) outline(surface, row.left, row.top, row.right, row.bottom);
        }
        set_background(surface, BackgroundMode::transparent, rgb(255, 255, 255));
        int height = draw_report_row(surface, row, layout.lefts, layout.rights, layout.columns, line,
                                     layout.row_style, page);
        last_bottom = row.bottom;
        y += height;
        ++counter;
    }
    std::fclose(file);

    int notes_y = y;
    if (g_report_columns) {
        const PageSeparators& s = layout.separators;
        for (int i = s.first; i <= s.last && i < layout.columns; ++i) {
            int x = layout.lefts[i] + s.offset;
            int bottom = layout.second_separator_column ? y : last_bottom;
            outline(surface, x, table_top, x, bottom);
        }
        if (layout.second_separator_column) {
            int x = layout.lefts[layout.second_separator_column] + 5;
            outline(surface, x, table_top, x, last_bottom);
        }
        if (layout_code != 927) outline(surface, g.left, table_top, g.left + layout.label_width, last_bottom);
        outline(surface, g.left, table_top, g.right, last_bottom);
        DeviceInfo device = device_info(surface);
        if (device.height - g.margins[3] > y + b) notes_y = device.height - g.margins[3];
    }
    draw_notes(surface, layout_code, page, g.left, notes_y, b);
    restore_draw_state(surface);
    return true;
}
