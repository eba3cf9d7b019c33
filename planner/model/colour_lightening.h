// Lightening a colour for banding and report drawing.
#pragma once
#include <cstdint>

// Colours are 0x00BBGGRR, as Windows keeps them.
using ColourValue = std::uint32_t;

// The colour lightened once (unless g_lighten_colours is set under the DARKYELLOW scheme, g_colour_scheme 0):
// each component gains (headroom - 1) / 3, where the headroom is the smallest of 256 - red, 256 - green and
// (256 - blue) mod 256. So (200, 200, 200) becomes (218, 218, 218), white stays white, and a colour without
// blue is left unchanged.
ColourValue lighten_color(ColourValue colour);
