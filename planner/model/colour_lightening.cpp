// Lightening a colour for banding and report drawing.
#include "planner/model/colour_lightening.h"

#include "planner/model/display_state.h"

#include <algorithm>

ColourValue lighten_color(ColourValue colour) {
    if (g_lighten_colours && g_colour_scheme == 0) return colour;
    int red = static_cast<int>(colour & 0xFF);
    int green = static_cast<int>((colour >> 8) & 0xFF);
    int blue = static_cast<int>((colour >> 16) & 0xFF);
    int headroom = std::min({256 - red, 256 - green, (256 - blue) % 256});
    if (headroom <= 0) return colour;
    int step = (headroom - 1) / 3;
    red += step;
    green += step;
    blue += step;
    return static_cast<ColourValue>(red) | (static_cast<ColourValue>(green) << 8) |
           (static_cast<ColourValue>(blue) << 16);
}
