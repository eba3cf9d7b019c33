// The cursor keys of the Summary view: a year on or back in the panel under the pointer, or the same year
// fraction in the next or previous panel.
#pragma once

constexpr int KEY_LEFT = 0x25, KEY_UP = 0x26, KEY_RIGHT = 0x27, KEY_DOWN = 0x28;

// Where the pointer goes (pane client units) and whether the breakdown is to be repainted.
struct PointerMove {
    bool moved;
    int x, y;
};

// A cursor key in the Summary view (`summary`) while the stored pointer lies in the plot of Summary panel 1..3
// and the graph is not the year pie: Right and Left step g_cursor_year_row within the plan's years and move the
// pointer one year; Down cycles the panels 1, 2, 3 and Up 1, 3, 2, keeping the pointer's place in the years.
// Anywhere else the active panel is cleared and nothing moves. Repeats of a held key do nothing.
PointerMove graph_arrow_key(int key, bool repeat, bool summary, int pane_width, int pane_height);
