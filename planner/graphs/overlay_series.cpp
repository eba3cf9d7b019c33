// The reference series of the other flow: its colour and the flag the painters read while it is drawn.
#include "planner/graphs/overlay_series.h"

#include "planner/model/scenario_tables.h"

const Colour g_overlay_colour = rgb(0xB1, 0xB1, 0xB1);
int32_t g_overlay_series_active = 0;

OverlayColourScope::OverlayColourScope(bool active)
    : saved_colour(g_graph_colours[11]), saved_active(g_overlay_series_active) {
    g_graph_colours[11] = g_overlay_colour;
    if (active) g_overlay_series_active = 1;
}

OverlayColourScope::~OverlayColourScope() {
    g_graph_colours[11] = saved_colour;
    g_overlay_series_active = saved_active;
}
