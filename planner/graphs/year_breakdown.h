// The Summary view's fourth panel: one year of the run as a table of parts with colour boxes, amounts or
// shares, the net worth of that year and of the plan's last year.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

// What the breakdown drew last, for the pointer: its rectangle; the left edge, the y of the first part line and
// the y of the closing line; which view it showed (1 net worth, 2 incoming, 3 outgoing); the whole age it read.
extern DrawRect g_breakdown_panel_rect;
extern int32_t g_breakdown_box[3];
extern int32_t g_breakdown_section;
extern int32_t g_breakdown_age_index;

// The year g_cursor_year_row broken down by g_active_panel (0 or 1 net worth, 2 incoming, 3 outgoing) in the
// bottom left panel of a pane width x height; shares in percent while the pane shows year pies.
void draw_year_breakdown(DrawSurface* s, int width, int height);

// The whole age of an age the by-age tables are read at: within the tables, 0 for one that is not finite.
int breakdown_age_index(float age);

// The start age (or its year while years are shown) that amounts in today's money are in.
int todays_money_base();
// The name of the scenario group being run.
const char* scenario_group_name();
