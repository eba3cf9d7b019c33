// The Reports viewer (templates reportschedule and reportschedule1): what the program and the projection run
// ask of it, its row painter and its drill-down by report.
#pragma once
#include "platform/drawing.h"
#include "platform/window_handle.h"

#include <cstddef>
#include <cstdint>

// The open viewer, null while none is.
extern WindowHandle g_report_viewer_window;

// The viewer's list view, made anew by every load (null while none is), the number of its columns and their
// widths in pixels as the load measured them.
constexpr int VIEWER_COLUMNS = 104;
constexpr int VIEWER_CELL_SIZE = 80;
extern WindowHandle g_report_list;
extern std::int32_t g_report_list_column_count;
extern std::int32_t g_report_list_widths[VIEWER_COLUMNS];

// The row of the last click or right click, the row last painted as selected (selected again after a size
// change) and that row's first cell.
extern std::int32_t g_viewer_selected_item;
extern std::int32_t g_viewer_drawn_selection;
extern char g_viewer_selected_label[VIEWER_CELL_SIZE];
// The command the viewer's procedure answers by regenerating and reloading its report.
constexpr int VIEWER_REFRESH_COMMAND = 0x7F01;

// Runs the viewer modally for g_current_report_id; "reportschedule1" with the outside viewer option.
std::intptr_t show_report_viewer(void* instance, WindowHandle owner);

// Paints list row `row` of the viewer's list in `rect` (client coordinates), each cell in its column as the
// list shows it now: the columns, from rect.left, are `widths` wide (g_report_list_column_count of them). Banded (odd rows), selected in the caption colour with white text, the negative
// fourth column of the incoming/outgoing summary in the negative-values colour, grid lines at each left edge.
void paint_viewer_row(DrawSurface* surface, DrawRect rect, int row, bool selected, std::int32_t report,
                      const std::int32_t* widths);

// The first cell of the row last clicked, then (once a drill-down is looked for) its "Year %d" or "Age %d"
// label; and 1 when the accounts incoming/outgoing row drilled into is an outgoing row, 0 for an incoming one.
constexpr int VIEWER_CLICK_TEXT_SIZE = 120;
extern char g_viewer_click_text[VIEWER_CLICK_TEXT_SIZE];
extern std::int32_t g_drill_outgoing_row;

// The drill-down a right click on `column` of a row whose first cell is `first_cell` opens: 1 with the
// category, column and year set, the label in g_viewer_click_text and the caption written; 0 when the report
// or column has none.
int viewer_drill_target(std::int32_t report, int column, const char* first_cell);

// Windows build: the viewer's procedure, its open function and registration.
std::intptr_t open_report_viewer_dialog(const char* name, void* instance, WindowHandle owner);
