// Drawing and printing the pages of the schedule listing: a title page, then the page files "page%d" with
// their headings, net worth table heading and age rows recognised by their text.
#pragma once
#include "platform/drawing.h"
#include "platform/window_handle.h"

// The listing's title: "Financial Scenario" (with "- All Groups" or "- Group <name>" while more than one
// scenario group is in use) for the events listing, else "Financial Results".
void schedule_listing_title(char* out, int size);

// Draws page `page` (0: the title page) from page_file of the data folder. 0 when the page file cannot be
// opened.
int draw_schedule_page(DrawSurface* surface, const char* page_file, int page, int page_count);

// One listing page of a job, with the cancel window's page text; "Cannot Print Title Page" when it fails.
int print_schedule_page(DrawSurface* surface, WindowHandle owner, const char* page_file, int page, int page_count);

// The listing's print job over pages 0..page_count after the print dialog. 1 printed; 0 when cancelled or a
// page failed ("Cannot print page!"), with g_printing and g_print_busy then 0.
int print_schedule_pages(WindowHandle owner, int page_count);
