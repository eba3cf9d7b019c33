// The legends of the graphs: the colour-box lines of category series and of named columns or groups, and the
// colour-box item of the one-year breakdown.
#pragma once
#include "platform/drawing.h"

#include <cstdint>

constexpr int LEGEND_NAME_LIMIT = 25;
constexpr int LEGEND_NAME_SIZE = 60;
constexpr int CATEGORY_INDEX_LIMIT = 10;

// The names of the last accounts, groups or asset-class graph and, for groups and classes, the group or class
// of each series.
extern char g_legend_names[LEGEND_NAME_LIMIT][LEGEND_NAME_SIZE];
extern int32_t g_legend_name_lengths[LEGEND_NAME_LIMIT];
extern int32_t g_graph_category_index[CATEGORY_INDEX_LIMIT];

// The legend measured last: its widest text, the sum of the text heights and the longest text in characters.
extern int32_t g_legend_text_width, g_legend_text_height, g_legend_text_length;
// The legend drawn last: its top left, width and box (left, right, top, bottom; the pointer code reads it).
extern int32_t g_legend_x, g_legend_y, g_legend_width;
extern int32_t g_legend_box[4];

// The legend texts of category graph `kind` (1 to 4, in the income/expenses wording while that is chosen) and
// into *count how many the legend shows (one more for the withheld-taxes note); null for other kinds.
const char* const* category_legend_texts(int kind, int* count);

// A legend text that may include withheld taxes: deposits, income other than totals and taxable income, and
// incoming amounts.
bool marks_withheld_taxes(const char* text);

// Measures the first `count` texts in the surface's font.
void measure_legend_texts(DrawSurface* s, int count, const char* const* texts);

// A colour box one character width in from x, in `colour` (a white-to-colour ramp while bars are gradient
// filled), and the text after it.
void draw_legend_item(DrawSurface* s, int x, int y, int width, int height, Colour colour, const char* text);

// The legend of `count` category series inside the plot's right end: text i beside colour entry i + 1; a text
// about withheld taxes has no box. Nothing on a Summary panel.
void draw_series_legend(DrawSurface* s, int count, const char* const* texts);

// The legend of `count` named columns or groups: the names from g_account_column_names [first_column + i]
// (source 0) or g_legend_names [i] (source 1), each beside colour entry i + 1. While a report's columns are
// graphed only the names flagged as series get boxes, coloured 1, 2, 3... in their order; the others are listed
// without one.
void draw_group_legend(DrawSurface* s, int count, int first_column, int source);
