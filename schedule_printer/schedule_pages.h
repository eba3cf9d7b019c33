// The printed schedule: a page header on every page, the title block (and the graphs) on page 1, then the
// table in passes of columns.
#pragma once
#include "platform/drawing.h"
#include "platform/printing.h"

constexpr const char* SCHEDULE_DOCUMENT_NAME = "Printing Schedule";

// Draws the page header in `rect` and returns the y at which the page's content may start. The logo is drawn on
// the first page only; the page number and the banner when page is above 0.
int draw_schedule_page_header(DrawSurface* surface, DrawRect rect, int line_height, int frame_width, int first_page,
                              int page);

// The folder whose "bmps\" holds the page bitmaps (ending with the separator); print_schedule sets it.
void set_schedule_bitmap_folder(const char* folder);

// Page 1 above its table: the page header, the title block and, when on, the graphs. Returns the table's top.
int draw_schedule_opening(DrawSurface* surface);

// Prints what the schedule tables hold as one job on the printer; 0 when the job could not start.
int print_schedule(Printer* printer, const char* bitmap_folder);
