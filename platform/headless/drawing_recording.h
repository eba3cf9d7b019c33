// The recording drawing surface: every drawing call becomes one line of text, with fixed font metrics, so a
// test compares what a painter drew with a table of expected lines.
//
// Font metrics of the recording: the average character width is the font's width, or half its height when
// the width is 0; the line height is the font's height, or twice its width when the height is 0 (a font of
// neither, and the surface's start, measure 8 x 16). A text's extent is its characters x the width; boxed
// text expands tabs to every 8 widths and wraps at blanks. System colours are the usual defaults: active
// caption (153, 180, 209), button face (240, 240, 240), scroll bar (200, 200, 200), window white, text black.
// A pixel read back has the colour of the latest fill or pixel drawn over it, else white; reading records nothing.
#pragma once
#include "platform/drawing.h"

DrawSurface* make_recording_surface(int width, int height, int pixels_per_inch);
// The lines recorded since the last clear or the last finished page, each ended by a newline.
const char* recording_text(const DrawSurface* surface);
void clear_recording(DrawSurface* surface);
// Each end_page moves the page's lines (from its begin_page line to its end_page line) into a list of pages.
int recording_page_count(const DrawSurface* surface);
const char* recording_page(const DrawSurface* surface, int index);  // "" for an index out of range
