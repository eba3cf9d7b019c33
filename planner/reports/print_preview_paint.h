// Painting the print preview: the frame around the page area, and the page drawn off screen (at screen or at
// the printer's resolution) and copied into the area, whole and shrunk or at its own size.
#pragma once
#include "planner/reports/print_preview.h"
#include "platform/drawing.h"

#include <cstddef>

// Draws page `page` of what is being printed onto the surface: the schedule listing while g_print_code is 0,
// else the report page of the print code. 0 when it cannot, with the page file's name in failed.
int draw_preview_page(DrawSurface* surface, int page, char* failed, std::size_t size);

// Paints the preview into the window's client area of width w and height h, updating the view's page extent.
// A page that cannot be drawn says "Can't preview file - ..."; the frame is drawn in any case.
void paint_print_preview(DrawSurface* window, int w, int h, PreviewView& view);
