// What the schedule printer reads from its schedule file and prints: the page options, colours, header and
// title texts and the table of yearly rows.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

constexpr int SCHEDULE_MAX_COLUMNS = 50;
constexpr int SCHEDULE_MAX_ROWS = 153;
constexpr int SCHEDULE_NAME_SIZE = 50;
constexpr int SCHEDULE_HEADER_SIZE = 80;
constexpr int SCHEDULE_TITLE_SIZE = 1024;
constexpr int SCHEDULE_TITLE_LINES = 5;
constexpr int SCHEDULE_COLOURS = 16;

struct ScheduleTable {
    char names[150][SCHEDULE_NAME_SIZE];
    float values[SCHEDULE_MAX_ROWS][SCHEDULE_MAX_COLUMNS];  // (row, column)
    std::int32_t widths[SCHEDULE_MAX_COLUMNS];              // printer pixels
    std::int32_t heights[SCHEDULE_MAX_COLUMNS];
    std::int32_t column_count;
    std::int32_t row_count;
};

extern char g_header_texts[3][SCHEDULE_HEADER_SIZE];
extern std::int32_t g_print_banner;
extern std::int32_t g_print_logo;
extern std::int32_t g_print_watermark;
extern std::int32_t g_print_graphs;
extern std::int32_t g_print_table;
extern Colour g_schedule_colours[SCHEDULE_COLOURS];
extern char g_title_lines[SCHEDULE_TITLE_LINES][SCHEDULE_TITLE_SIZE];
extern std::int32_t g_title_line_count;  // the title block's height in lines
extern ScheduleTable g_schedule_table;
extern std::int32_t g_average_char_width;  // printer pixels
extern std::int32_t g_schedule_line_height;
extern std::int32_t g_left_margin;

// Everything back to the state before a file is read: default header texts and colours, no page bitmaps, no
// graphs, the table on, no title text and an empty table.
void reset_schedule();

// A cell as a whole number for the year column and the x labels: cut toward zero, held inside the int range.
inline int whole_cell(float value) {
    if (!(value > -2147483520.0f)) return -2147483520;
    if (value > 2147483520.0f) return 2147483520;
    return static_cast<int>(value);
}

// The colour of a column of the graphs and the colour key; column numbers past the table of colours wrap round.
inline Colour schedule_column_colour(int column) { return g_schedule_colours[column % SCHEDULE_COLOURS]; }
