// Painting one line of the Scenario pane's event list: banding, the head line's columns, the switched-off
// colour and the grid lines.
#pragma once
#include "platform/drawing.h"

#include <cstddef>

constexpr int EVENT_LIST_COLUMNS = 4;            // "Age", "S", "O", the description
constexpr std::size_t EVENT_ROW_TEXT_SIZE = 201;  // column 0 holds the whole line (at most 200 characters)

struct EventRowLook {
    int selected;        // white text on the selection colour
    int off_colour;      // 0 when a line that lost the selection is repainted: no switched-off colour
    Colour band;         // fill of an odd line
    Colour selection;    // fill of the selected line
    Colour grid;         // the vertical lines at the edges of columns 1 and 2
    Colour switched_off; // text of a switched-off event's head line
};

// A head line has a digit 1-9 among its first three characters.
bool is_event_head_line(const char* text);
// The Age column of a head line: a switched-off start age (strictly between 1000 and 2000) less 1000 as
// "%-5.1f", else the line's first word. Returns whether the event is switched off.
bool event_row_age_text(const char* text, char* out, std::size_t size);

// Paints line `row` in row_box; column c spans widths[c] pixels from the row's left edge on. `text` is the
// whole line, `marker` and `sort_id` the S and O cells.
void paint_event_row(DrawSurface* surface, DrawRect row_box, int row, const int (&widths)[EVENT_LIST_COLUMNS],
                     const char* text, const char* marker, const char* sort_id, const EventRowLook& look);
