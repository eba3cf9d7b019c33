// The return-data plotter's graph: each shown file's yearly returns (percent) as bars or lines over the years,
// or in other-data mode the end-age net worth over the percent of trials against the goal line.
#pragma once
#include "plotters/return_data.h"
#include "platform/drawing.h"

#include <cstddef>
#include <cstdint>

struct ReturnLook {
    const uint32_t* colours;   // 16 entries; file i takes entry i + 1
    int32_t other_data;
    int32_t line_mode;         // 0 bars, 1 lines
    int32_t nice_scale;        // the range rounded to a round figure
    int32_t screen;            // 1: the shadowed frame of the pane, thin lines
};

// The legend text of the second series in other-data mode: "Goal = $250,000".
void goal_label(float goal, char* text, std::size_t size);
// A y label: a percent ("12% ") in normal mode, money without cents ("$250,000") in other-data mode.
void return_axis_label(float value, int other_data, char* text, std::size_t size);

void draw_return_graph(DrawSurface* surface, DrawRect area, const ReturnData& data, const ReturnLook& look);

// The correlation table of the statistics tab: a column head per file, a row "%2d-%s" per file with its
// correlations ("%-.2f", "n/a" where a deviation is 0).
void draw_return_statistics(DrawSurface* surface, DrawRect area, const ReturnData& data, const ReturnLook& look);
