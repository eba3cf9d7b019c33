// The GDI drawing surface, for Windows-only callers that hold a device context.
#pragma once
#include "platform/drawing.h"

// A surface over any device context (a window's paint, a printer, a memory bitmap); the caller keeps the DC
// and releases it after free_draw_surface, which gives the DC back in the state it was found.
DrawSurface* make_gdi_surface(void* hdc);
// A surface over a memory DC compatible with `like_hdc` that holds `hbitmap`; the bitmap stays the caller's.
DrawSurface* make_gdi_bitmap_surface(void* like_hdc, void* hbitmap);
// The device context a GDI surface draws on; null for a surface of another back end.
void* gdi_surface_dc(DrawSurface* surface);
