// The frame of a print preview's page area: the grey ground, a sunken edge, the page's shadow strips and the
// outline around the page, for a client area of width w and height h. The page goes at (39, 20), w - 78 wide
// and h - 80 high.
#pragma once
#include "common/print/preview_view.h"
#include "platform/drawing.h"

DrawRect preview_page_area(int w, int h);
// A sunken edge two units deep inside r (its right and bottom exclusive).
void draw_sunken_edge(DrawSurface* window, DrawRect r);
void draw_preview_frame(DrawSurface* window, int w, int h);
void outline_preview_page(DrawSurface* window, int w, int h);
// Copies the page bitmap into the page area from the view's top left corner: stretched from 1/zoom of each
// extent when stretch is set, else at its own size.
void copy_preview_page(DrawSurface* window, int w, int h, DrawSurface* page, const PreviewView& view, int stretch);
