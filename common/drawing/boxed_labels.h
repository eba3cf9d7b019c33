// The framed labels of the graphs: the shadowed frame of panels, legends and labels, and the two-line value
// tip that is pinned where the user clicked.
#pragma once
#include "platform/drawing.h"

#include <cstddef>

// The font of the graphs' boxed labels: `face` (Arial or Segoe UI) `height` units high, proof quality.
FontSpec graph_label_font(int height, int weight, const char* face);

// A frame with a light upper-left edge, an outline and, with `shadow`, a 4-unit shadow right and below, in
// `shade` (the shadow and inner edge) and `outline` colours.
void draw_shadowed_frame(DrawSurface* s, int x, int y, int width, int height, bool shadow, Colour shade,
                         Colour outline);

// The two lines of a value tip: the shorter text centred under the longer (blanks in front, at least one, then
// padded to the longer's length), each with one blank either side. The lines are cut to their buffers.
void pad_tip_lines(const char* first, const char* second, char* line1, std::size_t size1, char* line2,
                   std::size_t size2);

// One line in a button-face box starting at x (the text one blank in) or ending at x, framed with a shadow.
void draw_boxed_label_left(DrawSurface* s, int x, int y, const char* text, Colour shade, Colour outline);
// The same box filled with `background` (the screen's button face, the paper's white).
void draw_boxed_label_left_on(DrawSurface* s, int x, int y, const char* text, Colour shade, Colour outline,
                              Colour background);
void draw_boxed_label_right(DrawSurface* s, int x, int y, const char* text, Colour shade, Colour outline);

// Two lines in a button-face box whose right edge is at x, framed with a shadow.
void draw_boxed_two_lines_right(DrawSurface* s, int x, int y, const char* line1, const char* line2, Colour shade,
                                Colour outline);

// A value tip: `first` over `second`, centred on each other, boxed with its right edge at x.
void draw_value_tip_label(DrawSurface* s, int x, int y, const char* first, const char* second, Colour shade,
                          Colour outline);
