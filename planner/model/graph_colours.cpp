// The graph colours: the fixed default palette and the checks and copies loading and saving make.
#include "planner/model/graph_colours.h"

#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"

#include <cstring>

// 0x00BBGGRR: blue, red, green, purple, orange, teal, brown, navy, olive, magenta, grey, gold, sky, black
// (frames), red (negative values) and light grey (banding).
const uint32_t g_default_graph_colours[16] = {
    0x00C06000, 0x002020D0, 0x0000A000, 0x00A02080, 0x000080FF, 0x00808000, 0x00204080, 0x00800000,
    0x00008080, 0x00FF00FF, 0x00808080, 0x0000C0FF, 0x00FFC080, 0x00000000, 0x000000FF, 0x00C8C8C8,
};

int colours_have_equal_neighbours(const uint32_t* colours) {
    for (int i = 0; i + 1 < GRAPH_COLOUR_COUNT; ++i)
        if (colours[i] == colours[i + 1]) return 1;
    return 0;
}

void copy_graph_colours_to_block() {
    std::memcpy(g_colour_block.colours, g_graph_colours, sizeof g_colour_block.colours);
}

void restore_default_graph_colours() {
    std::memcpy(g_graph_colours, g_default_graph_colours, sizeof g_graph_colours);
    g_banding_colour = system_scroll_bar_colour();
    copy_graph_colours_to_block();
    rebuild_banding_brush();
}
