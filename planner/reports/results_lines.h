// What the Results pane reads from its result lines: alert and negative lines, the cells of a yearly line,
// the age a double click moves to, the Go To age, and the drill-down of a summary figure.
#pragma once
#include "platform/drawing.h"
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>

constexpr int RESULTS_COLUMNS = 8;

// A line the pane shows in the negative-values colour: an alert text, or a currency symbol followed by "-".
bool results_line_is_alert(const char* line);
bool results_line_has_negative_amount(const char* line);

// Paints result line `line` as row `row` in `rect`, the 8 column edges in lefts/rights: banded, alerts and
// negative amounts in the negative-values colour (not while quiet nor when selected), numbered lines as
// cells with grid lines and the first cell as a calendar year while years are shown.
void paint_results_row(DrawSurface* surface, DrawRect rect, const int* lefts, const int* rights, const char* line,
                       int row, bool selected);

// Go To: takes the pane's field 120 into g_go_to_text; 1 with the age of a calendar year of the run (while
// years are shown); else the field is checked as a number from 1.0 to 120.0 (the box "An age must be between
// 1.0 and 120.0.", "AGE ERROR", and 0 when it is not) and the age is the whole part of g_go_to_text.
int read_go_to_age(WindowHandle pane, std::int32_t* age);

// The age a double click on the line moves to: 1 with the age and the Go To field's text when the line begins
// with an age (or, with years shown, a calendar year) of the run; 0 otherwise.
int double_clicked_age(const char* line, int wide_field, std::int32_t* age, char* field, std::size_t size);

// The drill-down of the summary figure in row `row` of `row_count` rows: 1 with the drill state set (year,
// category, column, caption) when the row lies within an age and holds one of the summary texts; else 0.
int results_drill_target(const char* line, int row, int row_count);
