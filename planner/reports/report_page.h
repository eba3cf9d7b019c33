// The printed report page: one page file drawn as a page header and a table, by the layout of its print code.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

// Draws page `page` of the page file `page_file` (in the data folder) laid out by `code`; page 0 is the title
// block and reads no file. False when a content page's file cannot be opened or its report table loaded.
bool draw_report_page(DrawSurface* surface, const char* page_file, int page, std::int32_t code);

// Draws the cells of one page-file line in the row rectangle between the column edges (columns cells at
// most) in the row style; returns the height of the tallest cell.
int draw_report_row(DrawSurface* surface, DrawRect row, const int* lefts, const int* rights, int columns,
                    const char* line, int style, int page);

// The report font of a page: the scenario's report font with the given width and height.
FontSpec report_font_spec(int width, int height);
