// What the Reports viewer lists: the title of the report, its page file, the column titles and widths, and
// the rows with their cells as the list shows them.
#pragma once
#include "planner/reports/report_viewer.h"
#include "platform/drawing.h"

#include <cstddef>
#include <cstdint>

constexpr int VIEWER_TITLE_SIZE = 52;
constexpr int VIEWER_ROWS = 6000;

// The titles and rows of the viewer's list; the count of its columns and their widths are
// g_report_list_column_count and g_report_list_widths.
struct ViewerList {
    char titles[VIEWER_COLUMNS][VIEWER_TITLE_SIZE];
    int row_count;
    char (*cells)[VIEWER_COLUMNS][VIEWER_CELL_SIZE];  // row_count rows of g_report_list_column_count cells
};

// 1: the next load records the usable width in g_list_usable_width (and in g_initial_list_width while that
// is 0), then clears it. Set by every size change and by the close box.
extern std::int32_t g_viewer_first_layout;
// The load's recording of the viewer's usable width (its client width less 20), while g_viewer_first_layout.
void record_viewer_list_width(int usable_width);

// The viewer's list; its rows live in a table of VIEWER_ROWS rows made at the first load.
extern ViewerList g_viewer_list;

// The viewer's title for the report, with the money year while today's dollars are shown.
void report_viewer_title(std::int32_t report, char* out, std::size_t size);

// The page file the viewer shows for the report and the message when it cannot be opened (null: none).
const char* viewer_page_file(std::int32_t report, const char** message);

// Splits the header line into the column titles (at most 104 of 51 characters) and sets their count in
// g_report_list_column_count; returns the count.
int parse_viewer_header(std::int32_t report, const char* line, ViewerList& list);

// Column widths (g_report_list_widths) through the surface's text extents: the larger of the title and the reference text; with
// fewer than 8 columns scaled to the usable width, the last 20 narrower.
void size_viewer_columns(DrawSurface* surface, std::int32_t report, int usable_width, ViewerList& list);

// A value cell (column 1 and later) as the list shows it, in place (the buffer holds at least 260).
void format_viewer_cell(std::int32_t report, int column, bool first_row, char* text);

// Copies the page file to "treport.tmp" and reads its header line into the column titles and widths. 0 when
// the page file cannot be opened (with the report's message, unless it has none) or its header is empty.
int load_viewer_columns(std::int32_t report, DrawSurface* measure, int usable_width);

// Opens the same page file again and reads its rows, after the heading, into the list (none when it cannot
// be opened: then the report's message is shown, and 0 returned).
int fill_viewer_rows(std::int32_t report);

// The columns, then the rows: 0 when the columns could not be read (the list is then as it was).
int load_viewer_list(std::int32_t report, DrawSurface* measure, int usable_width);
