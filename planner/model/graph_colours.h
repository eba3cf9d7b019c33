// The graph colours: the fixed default palette and the checks and copies loading and saving make.
#pragma once
#include <cstdint>

// The palette a damaged colour block is repaired with (colour 15, the banding colour, is then replaced by the
// system scroll-bar colour).
extern const uint32_t g_default_graph_colours[16];

// 1 when any colour equals the next one (the 15 neighbouring pairs of colours 0-15).
int colours_have_equal_neighbours(const uint32_t* colours);
// g_graph_colours into g_colour_block.
void copy_graph_colours_to_block();
// g_graph_colours and g_colour_block from the default palette, the banding colour from the system, and the
// banding brush rebuilt.
void restore_default_graph_colours();
