// What the start pane shows: the framed panel, the two notice lines and the splash picture.
#pragma once
#include "platform/drawing.h"

// A framed panel: a light upper-left edge, a dark lower-right edge and a shadow `depth` units deep.
void draw_panel_frame(DrawSurface* s, int left, int top, int right, int bottom, int depth);
// Paints the start pane over its client rectangle; `splash` (350 x 350, may be null) is stretched into the
// middle of the panel.
void paint_start_pane_picture(DrawSurface* s, DrawRect client, DrawSurface* splash);
// The blue ramp behind the start pane on the old systems: 256 stripes from blue to black, left to right.
void fill_splash_gradient(DrawSurface* s, DrawRect client);
