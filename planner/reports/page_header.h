// The header block of printed pages: the title, the file or the user's first line, the date and time lines,
// the page number, and the banding and box around it.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

// 1 while the schedule listing prints only the page number in its header.
extern std::int32_t g_header_page_number_only;
// 1 while the current graph is printed (the graph carries its own title).
extern std::int32_t g_print_current_graph;

// Draws the header in the box with line height line_height through the surface's selected font and returns
// a y below it: box bottom (raised by half a line) + 5 lines while a report is current, else the top reached
// + 7 lines. content_page is 0 for a title page; page 0 draws no page number.
int draw_page_header(DrawSurface* surface, const char* title, DrawRect box, int line_height, int pen_width,
                     int content_page, int page);
