// The graph panel's two bar graphs of the schedule: "Account Balances" in the upper half and "Annual
// Withdrawals" in the lower half of the panel, over the age, on any drawing surface.
#pragma once
#include "distribution_calculator/withdrawal_schedule.h"
#include "platform/drawing.h"

#include <cstdint>

// Where one graph put its plot, kept for the mouse.
struct ResultGraphLayout {
    int plot_left;     // X0
    int plot_bottom;   // Yb
    int bar_width;     // bw
    int plot_height;   // H
    int years;         // 0: nothing was drawn
    float axis_minimum, axis_maximum, axis_range;
};

// The calculator's own colours before colors.dat: entries 0 (82, 28, 142), 3 and 11 (213, 208, 21), 12
// (200, 0, 100), 13 (100, 100, 100), 14 (255, 0, 0), the others as the graph viewer's.
extern const std::uint32_t CALCULATOR_DEFAULT_COLOURS[16];

struct ResultGraphLook {
    const std::uint32_t* colours;  // the 16 graph colours: bars entry 1, text background 12, grid 13
    FontSpec font;
};

// Draws the balances (lower 0) or the withdrawals (lower 1) of the schedule in its half of client. An empty
// schedule draws nothing (layout->years 0).
void draw_result_graph(DrawSurface* surface, DrawRect client, const WithdrawalSchedule& schedule, int lower,
                       const ResultGraphLook& look, ResultGraphLayout* layout);

// The row of the bar under (x, y) in a graph's plot, or -1 outside it (the right edge of the last bar is
// outside).
int result_graph_row_at(const ResultGraphLayout& layout, int x, int y);

// The value tip's text of an amount: " $1,235.00", and "-$1,235.00" for a negative one.
void result_tip_text(float value, char* text, std::size_t size);

// The off-screen store a value tip's background waits in while the tip shows.
constexpr int TIP_STORE_WIDTH = 600;
constexpr int TIP_STORE_HEIGHT = 60;

// The part of the panel saved before a tip of that text size is drawn with its right end at the pointer (x, y):
// from 50 left of the text's width before x, down from y, the store's width and three text heights (at most the
// store's height) high.
DrawRect result_tip_saved_area(int x, int y, int text_width, int text_height);

// The box of a value tip framed as the calculator frames it: white above and left, the grid colour one unit
// inside, a black outline, white one unit inside on the right and bottom and the grid colour along them.
void draw_calculator_graph_frame(DrawSurface* surface, int x, int y, int width, int height, Colour grid);
