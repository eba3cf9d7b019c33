// Painting one line of the Scenario pane's event list.
#include "planner/editors/event_row_picture.h"

#include "common/helpers/line_format.h"
#include "common/helpers/text_copy.h"

#include <cstdlib>
#include <cstring>

bool is_event_head_line(const char* text) {
    for (int i = 0; i < 3 && text[i]; ++i)
        if (text[i] >= '1' && text[i] <= '9') return true;
    return false;
}

bool event_row_age_text(const char* text, char* out, std::size_t size) {
    long age = std::strtol(text, nullptr, 10);
    if (age > 1000 && age < 2000) {
        format_line(out, size, "%-5.1f", static_cast<double>(age - 1000));
        return true;
    }
    const char* start = text;
    while (*start == ' ') ++start;
    std::size_t length = std::strcspn(start, " ");
    if (size == 0) return false;
    if (length >= size) length = size - 1;
    std::memcpy(out, start, length);
    out[length] = '\0';
    return false;
}

void paint_event_row(DrawSurface* s, DrawRect row_box, int row, const int (&widths)[EVENT_LIST_COLUMNS],
                     const char* text, const char* marker, const char* sort_id, const EventRowLook& look) {
    const Colour white = rgb(255, 255, 255), black = rgb(0, 0, 0);
    fill_rect(s, row_box, look.selected ? look.selection : (row % 2 == 1 ? look.band : white));
    set_background(s, BackgroundMode::transparent, white);
    int edges[EVENT_LIST_COLUMNS + 1];
    edges[0] = row_box.left;
    for (int c = 0; c < EVENT_LIST_COLUMNS; ++c) edges[c + 1] = edges[c] + widths[c];
    const int top = row_box.top + 1;
    if (is_event_head_line(text)) {
        char age[32];
        bool off = event_row_age_text(text, age, sizeof age);
        set_text_colour(s, look.selected ? white : (off && look.off_colour ? look.switched_off : black));
        draw_text(s, edges[0] + 2, top, TextAlign::left_top, age);
        draw_text(s, (edges[1] + edges[2]) / 2, top, TextAlign::centre_top, marker);
        draw_text(s, (edges[2] + edges[3]) / 2, top, TextAlign::centre_top, sort_id);
        const char* rest = text;
        while (*rest == ' ') ++rest;
        rest += std::strcspn(rest, " ");
        if (*rest == ' ') ++rest;
        draw_text(s, edges[3] + 2, top, TextAlign::left_top, rest);
    } else {
        set_text_colour(s, look.selected ? white : black);
        draw_text(s, edges[3] + 1, top, TextAlign::left_top, text);
    }
    set_pen(s, PenStyle::solid, 1, look.grid);
    for (int c = 1; c <= 2; ++c) {
        draw_line(s, edges[c], row_box.top, edges[c], row_box.bottom);
        draw_line(s, edges[c + 1] - 1, row_box.top, edges[c + 1] - 1, row_box.bottom);
    }
}
