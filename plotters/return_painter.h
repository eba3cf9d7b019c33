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
    int32_t legend_after;      // 1: the legend is drawn over the series, 0 under them
    int32_t legend_hidden;     // 1: no legend
};

// Where the last drawing put its plot (for the pane's pointer and read-out).
struct ReturnLayout {
    DrawRect plot;     // empty when nothing was plotted
    float axis_bottom;
    float axis_range;
    int line;
    int text_height;   // of the graph's font, without its leading
};

// The legend text of the second series in other-data mode: "Goal = $250,000".
void goal_label(float goal, char* text, std::size_t size);
// A y label: a percent with its cents ("12.50% ") in normal mode, money without cents ("$250,000") in other-data mode.
void format_return_plotter_money(float value, int other_data, char* text, std::size_t size);

void draw_return_graph(DrawSurface* surface, DrawRect area, const ReturnData& data, const ReturnLook& look,
                       ReturnLayout* layout = nullptr);

// The read-out at height y of the plot: the value there, "%.2f" as a percent ("12.34% ") or, for other data, as
// money without cents ("$250,000"), a negative value with its first character "-". False outside the plot.
bool return_value_text_at(const ReturnLayout& layout, int other_data, int x, int y, char* text, std::size_t size);

// The correlation table of the statistics tab: a column head per file, a row "%2d-%s" per file with its
// correlations ("%-.2f", "n/a" where a deviation is 0).
void draw_return_statistics(DrawSurface* surface, DrawRect area, const ReturnData& data, const ReturnLook& look);
